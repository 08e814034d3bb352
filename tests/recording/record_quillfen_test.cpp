/*
 * Records Quillfen student disks through the program's Record command and checks the boxes shown,
 * the data file afterwards and the lists on screen. A test seeds CLASS.qfo if it needs to, writes
 * the disk's score.qf, presses Record with one answer per expected box, then reads the result
 * back. Exercises get set numbers under "Sets", and a student's level for set n stands at position
 * n of that student's level string. The cases run from new codes and full or damaged data files to
 * selections, faked lines and noise.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "database/code_table.h"
#include "database/default_set_table.h"
#include "database/pair_packing.h"
#include "database/set_numbers.h"
#include "ini/ini_file.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

// StartIn names the data file CLASS, which in Quillfen mode is this path; WriteHome and ReadHome
// reach the same file as CLASS.qfo.
constexpr const char* kData = "C:\\CLASS.qfo";
constexpr const char* kRecorded = "I recorded the scores. \n\r\n\r";

class RecordQuillfenTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kQuillfen);
  }
  // Unpacks a student's stored levels to one character per set, '0' where there is none. Levels
  // are packed in pairs, so an odd count reads back with a '0' at the end: a 5 in set 1 alone
  // gives "50".
  std::string Levels(std::string_view student) {
    return UnpackPairs(ProfileRead(kData, "Names", student, "", 253), Mode::kQuillfen).str();
  }
};

// The default table takes sets 1 to 109, so BC, which is not in it, gets 110. Bo's line stands
// between Ann's on purpose: her later AET must join the levels she already has instead of
// replacing them.
TEST_F(RecordQuillfenTest, ANewCodeAfterTheDefaultTableGetsSet110AndLevelsOnlyRise) {
  InstallDefaultSetTable(kData);
  WriteScoreQf({{"Smith Ann", "BC", '3'},
                {"Smith Ann", "AEM", '5'},
                {"Smith Ann", "AEM", '3'},
                {"Jones Bo", "AEM", '2'},
                {"Smith Ann", "AET", '4'}});
  // Taken after the table is installed, so that the difference counts the recording's writes
  // alone.
  const unsigned long writes_before = ini::FileWriteCount();
  EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
  // The whole recording reaches the data file in one write.
  EXPECT_EQ(ini::FileWriteCount() - writes_before, 1u);

  EXPECT_EQ(DataValue(kData, "Sets", "BC"), "110");
  EXPECT_EQ(DataValue(kData, "Misc", "Number of sets"), "110");
  EXPECT_EQ(DataValue(kData, "Misc", "Version"), "1.0");
  const std::string codes = DataValue(kData, "Misc", "T");
  ASSERT_EQ(codes.size(), 110u);
  // T holds one character per set, so set 110 is at index 109. The cast matters because 33 plus a
  // code index can pass 127, which a signed char would turn negative.
  EXPECT_EQ(static_cast<unsigned char>(codes[109]), 33 + CodeIndex("BC"));
  const std::string ann = Levels("Smith Ann");
  ASSERT_GE(ann.size(), 110u);
  EXPECT_EQ(ann.substr(0, 2), "54");  // AEM 5 then 3 keeps 5; a later line of AET after Bo's
  EXPECT_EQ(ann[109], '3');
  EXPECT_EQ(Levels("Jones Bo").substr(0, 1), "2");

  EXPECT_EQ(Students(), (std::vector<std::string>{"Jones Bo", "Smith Ann"}));
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"AEM", "AET", "BC"}));
  EXPECT_EQ(Label(kStudentsCaption), "2 students");
  EXPECT_EQ(Label(kExercisesCaption), "3 exercises");
}

TEST_F(RecordQuillfenTest, AlternatingStudentsKeepTheirOwnLevels) {
  // Each change of student starts a fresh level string: Ann's 3 after Bo's line is compared with
  // her stored 5, not with Bo's 2.
  WriteScoreQf({{"Smith Ann", "AEM", '5'}, {"Lee Bo", "AEM", '2'}, {"smith ann", "AEM", '3'}});
  EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
  // Keys stand in the order first recorded, and "smith ann" on the third line finds the existing
  // student instead of adding another.
  EXPECT_EQ(ProfileListKeys(kData, "Names"), (std::vector<Text>{"Smith Ann", "Lee Bo"}));
  EXPECT_EQ(Levels("Smith Ann"), "50");
  EXPECT_EQ(Levels("Lee Bo"), "20");
  EXPECT_EQ(ProfileListKeys(kData, "Sets"), std::vector<Text>{"AEM"});
}

// A faked line must not even use up a set number: AEM gets none, so AET becomes set 1 and its 2
// comes first in the level string.
TEST_F(RecordQuillfenTest, AFakedLineIsReportedAndNotRecorded) {
  WriteScoreQf({{"Smith Ann", "AEM", '9', true}, {"Smith Ann", "AET", '2'}});
  const std::string faked = MakeQuillfenLine("Smith Ann", "AEM", '9', true);
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{"This score is faked: " + faked, kRecorded}));
  EXPECT_EQ(DataValue(kData, "Sets", "AEM"), "");
  EXPECT_EQ(DataValue(kData, "Sets", "AET"), "1");
  EXPECT_EQ(Levels("Smith Ann"), "20");
}

TEST_F(RecordQuillfenTest, ADataFileThatCannotBeWrittenIsSaidAndKeepsItsOldContent) {
  WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=0\r\n");
  WriteScoreQf({{"Smith Ann", "AEM", '3'}});
  // Makes the write fail at its rename step with the read-only error, the source of the
  // write-protected wording in the box.
  ini::FailNextWriteForTests(ini::WriteStep::kRename, EROFS, dos::ToHostFile(kData));
  // No success text follows, and the loop takes no further disk.
  EXPECT_EQ(Record({win::IDOK}),
            std::vector<std::string>{
                "I couldn't save the scores in C:\\class.qfo. The disk is write-protected."});
  EXPECT_EQ(ReadHome("CLASS.qfo"), "[Misc]\r\nNumber of sets=0\r\n");
}

// Setting the count to the limit makes the file full without listing every exercise. AEM can get
// no number, but AET already has set 3, so its 4 is still stored and the levels begin "004".
TEST_F(RecordQuillfenTest, AFullDataFileLeavesTheNewExerciseOutAndSaysSo) {
  WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=" + std::to_string(kMaxSetNumber) +
                             "\r\n[Sets]\r\nAET=3\r\n");
  WriteScoreQf({{"Smith Ann", "AEM", '3'}, {"Smith Ann", "AET", '4'}});
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{SetLimitMessage("AEM").str(),
                                      "I recorded the scores except the exercise AEM. \n\r\n\r"}));
  EXPECT_EQ(DataValue(kData, "Sets", "AEM"), "");
  EXPECT_EQ(Levels("Smith Ann").substr(0, 3), "004");
}

// AEM is refused for two students yet counts once, so AEM, BH and C make 3: the first is named and
// the other 2 are only counted. AET has a number already and is not among them.
TEST_F(RecordQuillfenTest, NewExercisesPastTheLimitAreCountedOnceEach) {
  WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=" + std::to_string(kMaxSetNumber) +
                             "\r\n[Sets]\r\nAET=3\r\n");
  WriteScoreQf({{"Smith Ann", "AEM", '3'},
                {"Lee Bo", "AEM", '5'},
                {"Lee Bo", "BH", '2'},
                {"Lee Bo", "C", '2'},
                {"Smith Ann", "AET", '4'}});
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{"I didn't record 3 exercises, AEM and 2 more -- a score "
                                      "file can hold only 249 exercises.",
                                      "I recorded the scores except 3 exercises, AEM and 2 "
                                      "more. \n\r\n\r"}));
}

// A count of 300 is above the limit and there is no "Sets" section, so the numbers must come from
// the default table: AET is 2 and BC, the first after it, 110.
TEST_F(RecordQuillfenTest, ALegacyDataFileCountedPastTheTableRecordsIntoTheDefaultTable) {
  WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=300\r\nExercises=" +
                             PackPairs(std::string(109, '0'), Mode::kQuillfen).str() + "\r\n");
  WriteScoreQf({{"Smith Ann", "AET", '4'}, {"Smith Ann", "BC", '2'}});
  EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
  EXPECT_EQ(DataValue(kData, "Sets", "AET"), "2");
  EXPECT_EQ(DataValue(kData, "Sets", "BC"), "110");
  EXPECT_EQ(DataValue(kData, "Misc", "Number of sets"), "110");
  const std::string ann = Levels("Smith Ann");
  ASSERT_GE(ann.size(), 110u);
  EXPECT_EQ(ann.substr(0, 2), "04");
  EXPECT_EQ(ann[109], '2');
  // Recording AET marks its place, the second, in the stored exercise string; AEM was not on the
  // disk and stays '0'.
  EXPECT_EQ(UnpackPairs(DataValue(kData, "Misc", "Exercises"), Mode::kQuillfen).str().substr(0, 3),
            "010");
}

TEST_F(RecordQuillfenTest, ADamagedSetNumberGetsAFreshOneAndTheLevelIsKept) {
  // The fresh number is one above the highest in use, never another exercise's position.
  for (const char* damaged : {"abc", "0", "250", "-3"}) {
    // Rewrites the whole file, so no pass sees the repair made by the one before. The count of 2
    // is too low on purpose: AET holds 4, so AEM must get 5.
    WriteHome("CLASS.qfo", std::string("[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nAEM=") + damaged +
                               "\r\nAET=4\r\n");
    WriteScoreQf({{"Smith Ann", "AEM", '7'}, {"Smith Ann", "AET", '4'}, {"Smith Ann", "AEM", '8'}});
    EXPECT_EQ(Record(), std::vector<std::string>{kRecorded}) << damaged;
    EXPECT_EQ(DataValue(kData, "Sets", "AEM"), "5") << damaged;
    EXPECT_EQ(DataValue(kData, "Misc", "Number of sets"), "5") << damaged;
    const std::string codes = DataValue(kData, "Misc", "T");
    ASSERT_EQ(codes.size(), 5u) << damaged;
    EXPECT_EQ(static_cast<unsigned char>(codes[4]), 33 + CodeIndex("AEM")) << damaged;
    // Set 4 holds AET's 4 and set 5 holds AEM's 8, raised from 7 by the third line, which must
    // find the number given to the first. The last '0' fills the pair.
    EXPECT_EQ(Levels("Smith Ann"), "000480") << damaged;
  }
  // In a full file the level finds no number, and the teacher is told.
  WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=" + std::to_string(kMaxSetNumber) +
                             "\r\n[Sets]\r\nAEM=abc\r\nAET=3\r\n");
  WriteScoreQf({{"Smith Ann", "AEM", '7'}, {"Smith Ann", "AET", '4'}});
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{SetLimitMessage("AEM").str(),
                                      "I recorded the scores except the exercise AEM. \n\r\n\r"}));
  EXPECT_EQ(Levels("Smith Ann").substr(0, 3), "004");
}

// The average is taken over the three selected exercises, with the missing AHM as 0: (3 + 4 + 0) /
// 3 = 2.33. BD's 9 is not selected and must not enter it.
TEST_F(RecordQuillfenTest, WithASelectionTheMessageNamesTheStudentAndSumsTheSelection) {
  InstallDefaultSetTable(kData);
  WriteHome("CLASS.qfo", ReadHome("CLASS.qfo") + "[Names]\r\nSmith Ann=\r\n");
  ASSERT_TRUE(desktop_.boxes.empty());
  // Lists the data file, so that its exercises can be highlighted before any disk is read.
  Command(kDataFileRadio);
  // Highlight AEM, AET and AHM and view the selected exercises.
  for (const char* code : {"AEM", "AET", "AHM"}) {
    ExercisesList().SetSel(true, ExercisesList().FindStringExact(-1, code));
  }
  Command(kSelectedExercisesRadio);
  ASSERT_EQ(Views().selected_count, 3);
  WriteScoreQf({{"Smith Ann", "AEM", '3'}, {"Smith Ann", "AET", '4'}, {"Smith Ann", "BD", '9'}});
  EXPECT_EQ(Record(), std::vector<std::string>{
                          "Ann Smith\n\r\n\r2 of 3 exercises done at 2.33 average:  -1\n\r\n\r"});
  // Only the selected exercises on the disk are listed; BD was recorded all the same.
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"AEM", "AET"}));
  // BD's set number in the default table equals its code index, so its level is one place lower in
  // the zero-based string.
  EXPECT_EQ(Levels("Smith Ann").substr(CodeIndex("BD") - 1, 1), "9");

  // With name.qf on the disk the message also gives the room and edition, and the DOS counter
  // rises. Recording the same scores again leaves the average as it was.
  WriteHome("DISK/name.qf", "Ann\r\nSmith\r\nRoom 4\r\nDOS\r\n");
  EXPECT_EQ(Record(), std::vector<std::string>{
                          "Ann Smith from Room 4 used DOS Quillfen.\n\r\n\r2 of 3 exercises done at "
                          "2.33 average:  -1\n\r\n\r"});
  EXPECT_EQ(State().dos_qf, 1);
}

TEST_F(RecordQuillfenTest, ManyFakedLinesEndInOneCountingWarning) {
  std::vector<QfLine> lines;
  for (int i = 0; i < 13; ++i) lines.push_back({"Smith Ann", "AEM", '9', true});
  lines.push_back({"Smith Ann", "AET", '2'});
  WriteScoreQf(lines);
  // Of 13 faked lines ten are quoted and one box counts the other 3; with the closing words that
  // makes 12 boxes to answer.
  std::vector<int> answers(12, win::IDOK);
  const std::vector<std::string> boxes = Record(answers);
  ASSERT_EQ(boxes.size(), 12u);
  EXPECT_EQ(boxes[9].rfind("This score is faked: ", 0), 0u);
  EXPECT_EQ(boxes[10], "3 more scores on this disk are faked.");
  EXPECT_EQ(Levels("Smith Ann"), "20");
}

TEST_F(RecordQuillfenTest, ADiskOfNoiseIsReadThroughWithAFewWarnings) {
  std::string noise;
  // A fixed seed gives the same bytes on every run. The top byte of each step is used because the
  // low bits of such a generator repeat after short periods.
  unsigned seed = 12345;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const char c = static_cast<char>(seed >> 24);
    noise += c == '\x1a' ? 'x' : c;  // Ctrl-Z would end the file
  }
  WriteHome("DISK/score.qf", noise);
  desktop_.answers.assign(12, win::IDOK);
  Command(kRecordCommand);
  ASSERT_EQ(desktop_.boxes.size(), 12u);
  EXPECT_NE(desktop_.boxes[10].text.find(" more scores on this disk are faked."), std::string::npos);
  EXPECT_EQ(desktop_.boxes.back().text.rfind("I recorded the scores.", 0), 0u);
  desktop_.answers.clear();
}

// The student disk box is given the data file's own name, bare and then as a full path. Its
// sections must not be taken for scores, and the file must stay byte for byte the same.
TEST_F(RecordQuillfenTest, AFileThatIsNoScoreFileIsNotReadAsOne) {
  const std::string data = "[Sets]\r\nAEM=1\r\n[Names]\r\nSmith Ann=3\r\n";
  WriteHome("class.qfo", data);
  for (const char* disk : {"CLASS", "C:\\class.qfo"}) {
    Type(kStudentDiskBox, disk);
    EXPECT_EQ(Record(), std::vector<std::string>{"No SCORE file\n\r\n\r"}) << disk;
    EXPECT_EQ(Label(kStudentsCaption), "No SCORE file");
    EXPECT_EQ(ReadHome("class.qfo"), data);
  }
}

}  // namespace
}  // namespace tw
