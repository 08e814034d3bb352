#include "shell/old_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/profile.h"
#include "shell/program_state.h"
#include "shell/shell_test_home.h"
#include "support/fake_desktop.h"

namespace tw {
namespace {

class OldDataFileTest : public testing::ShellTestHome {
 protected:
  // An old file: nine header lines, then name and scores lines, all ended by CR LF.
  void WriteOldFile(const std::string& name, const std::vector<std::string>& body) {
    std::string text;
    for (int i = 1; i <= 9; ++i) text += "header " + std::to_string(i) + "\r\n";
    for (const std::string& line : body) text += line + "\r\n";
    WriteHome(name, text);
  }
  Text Read(const char* file, const char* section, const char* key) {
    return ProfileRead(file, section, key, "(missing)", 253);
  }
  std::vector<Text> Names(const char* file) { return ProfileListKeys(file, "Names"); }

  testing::FakeDesktop desktop_;
};

// 55 characters: the 109 done flags "0" padded to 110 and packed.
const std::string kNoExerciseDone(55, '0');

TEST_F(OldDataFileTest, ConvertingAgainChoosesNumberedNames) {
  WriteOldFile("CLASS1.TH", {"ann smith", "0012"});
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1001.QFO");
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1002.QFO");
  for (const char* file : {"C:\\CLASS1.QFO", "C:\\CLASS1001.QFO", "C:\\CLASS1002.QFO"})
    EXPECT_EQ(Read(file, "Names", "Ann Smith"), "0E") << file;
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(OldDataFileTest, ANumberedNameKeepsSixCharactersOfTheBase) {
  WriteOldFile("OLD/GEOMETRY.TH", {});
  WriteHome("GEOMETRY.QFO", "");
  EXPECT_EQ(ConvertOldDataFile("C:\\OLD\\GEOMETRY.TH"), "GEOMET001.QFO");
  EXPECT_EQ(Read("C:\\GEOMET001.QFO", "Misc", "Exercises"), kNoExerciseDone);
  EXPECT_EQ(ReadHome("GEOMETRY.QFO"), "") << "the existing file is left alone";
}

TEST_F(OldDataFileTest, AfterTheNinetyNinthNumberTheLastIsTakenEvenWhenItExists) {
  WriteOldFile("CLASS1.TH", {"ann", "5"});
  WriteHome("CLASS1.QFO", "");
  for (int n = 1; n <= 99; ++n) {
    char name[20];
    std::snprintf(name, sizeof name, "CLASS1%03d.QFO", n);
    WriteHome(name, "[Names]\r\nBob=1\r\n");
  }
  EXPECT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1099.QFO");
  EXPECT_EQ(Read("C:\\CLASS1099.QFO", "Names", "Ann"), "5");
  EXPECT_EQ(Read("C:\\CLASS1099.QFO", "Names", "Bob"), "1");
}

TEST_F(OldDataFileTest, ScoresArePackedAndMarkTheExercisesDone) {
  const std::string all_sets(109, '3');
  WriteOldFile("CLASS1.TH", {"mcdonald o'brien", "0012", "BOB", all_sets.substr(0, 108) + "0"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "McDonald O'Brien"), "0E");
  // 108 threes and a "0", padded with another "0": 54 pairs (3,3) and one (0,0).
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Bob"), std::string(54, 'Q') + "0");
  // Flags 1 to 108 are set (by Bob, and flags 3 and 4 by both), flag 109 not.
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Misc", "Exercises"), std::string(54, ';') + "0");
  EXPECT_EQ(Names("C:\\CLASS1.QFO"), (std::vector<Text>{"McDonald O'Brien", "Bob"}));
}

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
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Zoe"), "");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "E");  // 48 + 1 + 10 * 2
}

TEST_F(OldDataFileTest, ANameTwiceKeepsTheLaterLine) {
  WriteOldFile("CLASS1.TH", {"ann", "11", "ANN", "22"});
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Names("C:\\CLASS1.QFO"), std::vector<Text>{"Ann"});
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "F");  // 48 + 2 + 10 * 2
}

TEST_F(OldDataFileTest, TheResultIsAQuillfenFileWhateverTheMode) {
  WriteOldFile("CLASS1.TH", {"ann", "0012"});
  State().mode = Mode::kVorendale;
  ASSERT_EQ(ConvertOldDataFile("CLASS1.TH"), "CLASS1.QFO");
  EXPECT_EQ(Read("C:\\CLASS1.QFO", "Names", "Ann"), "0E");
}

TEST_F(OldDataFileTest, AMissingOldFileIsSaidAndConvertsNothing) {
  desktop_.answers.push_back(win::IDOK);
  EXPECT_EQ(ConvertOldDataFile("C:\\NOWHERE\\OLD.TH"), "");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "I can't find file C:\\NOWHERE\\OLD.TH");
  EXPECT_EQ(ReadHome("OLD.QFO"), "");
}

}  // namespace
}  // namespace tw
