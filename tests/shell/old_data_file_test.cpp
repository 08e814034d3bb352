#include "shell/old_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/program_state.h"
#include "ini/ini_test_hooks.h"
#include "shell/shell_test_home.h"
#include "support/fake_desktop.h"

namespace tw {
namespace {

class OldDataFileTest : public testing::ShellTestHome {
 protected:
  // An old file: nine header lines, then name and scores lines, all ended by CR LF.
  void WriteOldFile(const std::string& name, const std::vector<std::string>& body) {
    std::string text;
    // The header lines hold no students; the body after them alternates a name line with that
    // student's scores line.
    for (int i = 1; i <= 9; ++i) text += "header " + std::to_string(i) + "\r\n";
    for (const std::string& line : body) text += line + "\r\n";
    WriteHome(name, text);
  }
  // The default "(missing)" keeps an absent key apart from a key whose value is empty. A size of
  // 253 leaves room for 252 characters, well above the 55 of a full packed row.
  Text Read(const char* file, const char* section, const char* key) {
    return ProfileRead(file, section, key, "(missing)", 253);
  }
  // Keys come back in file order, so comparing this list also checks the order of the students.
  std::vector<Text> Names(const char* file) { return ProfileListKeys(file, "Names"); }

  testing::FakeDesktop desktop_;
};

// 55 characters: the 109 done flags "0" padded to 110 and packed.
const std::string kNoExerciseDone(55, '0');

// The plain name is tried first, then 001, 002 and so on are added to the base.
TEST_F(OldDataFileTest, ConvertingAgainChoosesNumberedNames) {
  WriteOldFile("CLASS1.TH", {"ann smith", "0012"});
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1001.QFO");
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1002.QFO");
  // Later conversions must leave the earlier results readable. Scores are packed in pairs as the
  // character 48 + first + 10 * second: "0012" gives (0,0), which is "0", and (1,2), which is 48 +
  // 1 + 20 = 69, or "E".
  for (const char* file : {"C:\\CLASS1.QFO", "C:\\CLASS1001.QFO", "C:\\CLASS1002.QFO"})
    EXPECT_EQ(Read(file, "Names", "Ann Smith"), "0E") << file;
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(OldDataFileTest, ANumberedNameKeepsSixCharactersOfTheBase) {
  WriteOldFile("OLD/GEOMETRY.TH", {});
  // An empty file still counts as a taken name. The result is looked for in the home, not in the
  // OLD folder the source came from.
  WriteHome("GEOMETRY.QFO", "");
  EXPECT_EQ(ConvertOldDataFile("C:\\OLD\\GEOMETRY.TH"), "GEOMET001.QFO");
  EXPECT_EQ(Read("C:\\GEOMET001.QFO", "Misc", "Exercises"), kNoExerciseDone);
  EXPECT_EQ(ReadHome("GEOMETRY.QFO"), "") << "the existing file is left alone";
}

TEST_F(OldDataFileTest, WhenEveryNumberedNameIsTakenNothingIsConverted) {
  WriteOldFile("OLD/GEOMETRY.TH", {"ann", "5"});
  // The files in the way hold other students, so a conversion that wrote into one of them would
  // change its bytes.
  WriteHome("GEOMETRY.QFO", "[Names]\r\nZoe=9\r\n");
  const std::string other_class = "[Names]\r\nBob=1\r\n";
  // Numbers stop at 99 although three digits are used, so these files together with the plain name
  // leave no choice free.
  for (int n = 1; n <= 99; ++n) {
    char name[20];
    std::snprintf(name, sizeof name, "GEOMET%03d.QFO", n);
    WriteHome(name, other_class);
  }
  desktop_.answers.push_back(win::IDOK);
  EXPECT_EQ(ConvertOldDataFile("C:\\OLD\\GEOMETRY.TH"), "");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text,
            "All the names from GEOMET001.QFO to GEOMET099.QFO are taken, so I didn't convert "
            "C:\\OLD\\GEOMETRY.TH.");
  EXPECT_EQ(ReadHome("GEOMET099.QFO"), other_class) << "another class's file is never written into";
  EXPECT_EQ(ReadHome("GEOMET001.QFO"), other_class);
  EXPECT_EQ(ReadHome("GEOMETRY.QFO"), "[Names]\r\nZoe=9\r\n");
}

// The upper boundary from the other side: 001 to 098 are taken and 099 must still be used.
TEST_F(OldDataFileTest, TheLastNumberedNameIsTakenWhenItIsFree) {
  WriteOldFile("CLASS1.TH", {"ann", "5"});
  WriteHome("CLASS1.QFO", "");
  for (int n = 1; n <= 98; ++n) {
    char name[20];
    std::snprintf(name, sizeof name, "CLASS1%03d.QFO", n);
    WriteHome(name, "");
  }
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1099.QFO");
  // An odd number of scores is padded with "0": "5" becomes the pair (5,0), which is 48 + 5, or
  // "5" again.
  EXPECT_EQ(Read("C:\\CLASS1099.QFO", "Names", "Ann"), "5");
}

// Faults of the new file's write: nothing is converted, the teacher is told, and no file is left
// where the new one would have been.
TEST_F(OldDataFileTest, ANewFileThatCannotBeWrittenIsSaidAndLeavesNothing) {
  const struct {
    const char* what;
    // kNone arms no fault; that row fails because of the folder alone.
    ini::WriteStep step;
    int error;
    bool folder;  // a folder stands where the new file would go
  } faults[] = {
      {"a folder in the file's place", ini::WriteStep::kNone, 0, true},
      {"full disk", ini::WriteStep::kCreate, ENOSPC, false},
      {"read-only disk", ini::WriteStep::kCreate, EROFS, false},
      {"disk full while writing", ini::WriteStep::kWrite, ENOSPC, false},
      {"rename refused", ini::WriteStep::kRename, EACCES, false},
  };
  WriteOldFile("CLASS1.TH", {"ann", "0012", "bob", "5"});
  const std::string old_bytes = ReadHome("CLASS1.TH");
  for (const auto& fault : faults) {
    // Each round starts from a home that holds only the old file, so a folder or leftover of the
    // previous round can't count as this round's result.
    std::filesystem::remove_all(temp_.File("home"));
    WriteHome("CLASS1.TH", old_bytes);
    // Writing a file inside it makes CLASS1.QFO a folder. The expected message still names
    // CLASS1.QFO, so a folder in that place doesn't lead to a numbered name.
    if (fault.folder) WriteHome("CLASS1.QFO/inside", "");
    // The home was rebuilt behind the profile code's back, so what it remembers of the files must
    // be dropped.
    ini::DropCacheForTests();
    ini::FailNextWriteForTests(fault.step, fault.error, dos::ToHostFile("C:\\CLASS1.QFO"));
    // The desktop lives through all the rounds; without clearing, the count of one box would fail
    // from the second round on.
    desktop_.boxes.clear();
    desktop_.answers.push_back(win::IDOK);
    EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "") << fault.what;
    // Disarms a fault that the conversion may not have reached, so it can't strike a later write.
    ini::FailNextWriteForTests(ini::WriteStep::kNone, 0);
    ASSERT_EQ(desktop_.boxes.size(), 1u) << fault.what;
    EXPECT_EQ(desktop_.boxes[0].text,
              "I couldn't write the file C:\\CLASS1.QFO, so I didn't convert CLASS1.TH.")
        << fault.what;
    EXPECT_EQ(ReadHome("CLASS1.TH"), old_bytes) << fault.what;
    std::vector<std::string> left;
    // The backup folder may be made before the change; the failed change leaves nothing in it.
    const std::string backups = temp_.File("home/.backups");
    if (std::filesystem::exists(backups)) {
      EXPECT_TRUE(std::filesystem::is_empty(backups)) << fault.what;
    }
    for (const auto& entry : std::filesystem::directory_iterator(temp_.File("home")))
      if (entry.path() != backups) left.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    const std::vector<std::string> expected =
        fault.folder ? std::vector<std::string>{"CLASS1.QFO", "CLASS1.TH"}
                     : std::vector<std::string>{"CLASS1.TH"};
    EXPECT_EQ(left, expected) << fault.what;
  }
}

TEST_F(OldDataFileTest, NamesThatCannotBeKeysAreLeftOutAndSaid) {
  WriteOldFile("CLASS1.TH",
               {"ann", "12", "bo=lee", "33", "[cy", "44", ";dee", "55", "", "66", "zoe", "7"});
  desktop_.answers.push_back(win::IDOK);
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Names("C:\\CLASS1.QFO"), (std::vector<Text>{"Ann", "Zoe"}));
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(
      desktop_.boxes[0].text,
      "I didn't convert 3 scores of Bo=lee and 2 more -- a name can't hold \"=\" or a "
      "line break, or begin with \"[\" or \";\".");
  // Only the students kept mark exercises done: flags 1, 2 (Ann) and 1 (Zoe).
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Misc", "Exercises"), ";" + std::string(54, '0'));
}

TEST_F(OldDataFileTest, ScoresArePackedAndMarkTheExercisesDone) {
  const std::string all_sets(109, '3');
  // The last score is a zero, which leaves exercise 109 undone: an exercise is done when at least
  // one student has a score other than "0" there.
  WriteOldFile("CLASS1.TH", {"mcdonald o'brien", "0012", "BOB", all_sets.substr(0, 108) + "0"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "McDonald O'Brien"), "0E");
  // 108 threes and a "0", padded with another "0": 54 pairs (3,3) and one (0,0).
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Bob"), std::string(54, 'Q') + "0");
  // Flags 1 to 108 are set (by Bob, and flags 3 and 4 by both), flag 109 not.
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Misc", "Exercises"), std::string(54, ';') + "0");
  EXPECT_EQ(Names("C:\\CLASS1.QFO"), (std::vector<Text>{"McDonald O'Brien", "Bob"}));
}

// A done flag is 1 however high the score: the scores (1,2) pack to "E", but their flags (1,1)
// pack to 48 + 1 + 10 = 59, which is ";".
TEST_F(OldDataFileTest, DoneFlagsComeFromEachPosition) {
  WriteOldFile("CLASS1.TH", {"ann", "0012"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  // Flags 3 and 4: pairs (0,0) and (1,1), then zeros.
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Misc", "Exercises"), "0;" + std::string(53, '0'));
}

TEST_F(OldDataFileTest, AFileOfOnlyTheHeaderGivesNoStudents) {
  WriteOldFile("EMPTY.TH", {});
  ASSERT_EQ(ConvertOldDataFile("EMPTY.TH"), "EMPTY.QFO");
  EXPECT_TRUE(Names("C:\\EMPTY.QFO").empty());
  EXPECT_EQ(Read("C:\\EMPTY.QFO", "Misc", "Exercises"), kNoExerciseDone);
}

TEST_F(OldDataFileTest, AFileEndingAfterANameGivesThatStudentNoScores) {
  WriteOldFile("CLASS1.TH", {"ann", "12", "zoe"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  // The student is kept with an empty value; "(missing)" here would mean that the name had been
  // lost.
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Zoe"), "");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "E");  // 48 + 1 + 10 * 2
}

// Both spellings become "Ann", so they share one key and the later scores replace the earlier ones
// instead of being merged.
TEST_F(OldDataFileTest, ANameTwiceKeepsTheLaterLine) {
  WriteOldFile("CLASS1.TH", {"ann", "11", "ANN", "22"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Names("C:\\CLASS1.QFO"), std::vector<Text>{"Ann"});
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "F");  // 48 + 2 + 10 * 2
}

TEST_F(OldDataFileTest, TheResultIsAQuillfenFileWhateverTheMode) {
  WriteOldFile("CLASS1.TH", {"ann", "0012"});
  // The mode is changed before converting, and the name, extension and packing must come out as
  // they do without it.
  State().mode = Mode::kVorendale;
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "0E");
}

TEST_F(OldDataFileTest, AMissingOldFileIsSaidAndConvertsNothing) {
  desktop_.answers.push_back(win::IDOK);
  EXPECT_EQ(ConvertOldDataFile("C:\\NOWHERE\\OLD.TH"), "");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "I can't find file C:\\NOWHERE\\OLD.TH");
  // OLD.QFO in the home is where the result would have gone.
  EXPECT_EQ(ReadHome("OLD.QFO"), "");
}

}  // namespace
}  // namespace tw
