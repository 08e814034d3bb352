/*
 * Drives the record window by commands and clicks, and checks the exercise list and its caption
 * for the clicked student in Quillfen and in Vorendale mode. The tests write a data file or a
 * student-disk file into the home, send the radio command that lists its students, click one and
 * read the window back. The file has to be in place before the command, and a selection is made
 * before the click that it should affect. The expected captions carry the arithmetic: what counts
 * as done, what is summed and how the average is cut to a whole percent.
 */
#include "database/student_view.h"

#include <gtest/gtest.h>

#include "database/default_set_table.h"
#include "database/pair_packing.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

class QuillfenStudentViewTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kQuillfen);
  }
};

// Levels 3, 4 and 0 in three sets, expected level 3: from the data file and from the disk's
// score file, with and without all three selected.
TEST_F(QuillfenStudentViewTest, ThreeFourZeroWithAndWithoutTheSelection) {
  // The table goes in first because the next statement reads it back and appends the names to it.
  // Packed as 340, Ann's levels fall on the sets AEM, AET and AHM in that order.
  InstallDefaultSetTable("C:\\class.qfo");
  WriteHome("class.qfo", ReadHome("class.qfo") + "[Names]\r\nSmith Ann=" +
                             PackPairs("340", Mode::kQuillfen).str() + "\r\n");
  WriteScoreQf({{"Smith Ann", "AEM", '3'}, {"Smith Ann", "AET", '4'}, {"Smith Ann", "AHM", '0'}});
  // Without a selection the 0 is left out: (3 + 4) / 2 = 3.50, and 0.50 above level 3 reads +0.
  // With all three selected the 0 counts: (3 + 4 + 0) / 3 = 2.33, and 0.67 below reads -1.
  const std::string all = "Smith Ann  -  2 exercises done at 3.50 average:  +0";
  const std::string selected = "Smith Ann  -  2 of 3 exercises done at 2.33 average:  -1";

  for (const int source : {kDataFileRadio, kStudentDiskRadio}) {
    Command(source);
    ClickStudent("Smith Ann");
    EXPECT_EQ(Exercises(), (std::vector<std::string>{"AEM = 3", "AET = 4"})) << source;
    EXPECT_EQ(Label(kExercisesCaption), all) << source;
    EXPECT_TRUE(Views().one_student);
    EXPECT_TRUE(Box(kOneStudentRadio).checked());
  }

  // The loop above ended on the student disk, so the data file is viewed again before selecting.
  // The selection then has to outlast both commands of the next loop.
  Command(kDataFileRadio);
  SelectExercises({"AEM", "AET", "AHM"});
  for (const int source : {kDataFileRadio, kStudentDiskRadio}) {
    Command(source);
    ClickStudent("Smith Ann");
    EXPECT_EQ(Exercises(), (std::vector<std::string>{"AEM = 3", "AET = 4", "AHM = 0"})) << source;
    EXPECT_EQ(Label(kExercisesCaption), selected) << source;
  }
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(QuillfenStudentViewTest, AFakedLineOfAnotherStudentIsPassedOverSilently) {
  WriteScoreQf({{"Jones Bo", "AEM", '9', true}, {"Smith Ann", "AEM", '2'}, {"Smith Ann", "AET", '5', true}});
  // One answer is queued for each box expected, ahead of the command that raises them.
  desktop_.answers = {win::IDOK, win::IDOK};
  Command(kStudentDiskRadio);  // the listing warns of both faked lines
  ASSERT_EQ(TakeBoxTexts().size(), 2u);
  // Jones Bo has only a faked line and so is not listed at all.
  EXPECT_EQ(Students(), (std::vector<std::string>{"Smith Ann"}));
  // The click warns again, but only of the faked line of the clicked student, so a single answer
  // is enough.
  desktop_.answers = {win::IDOK};
  ClickStudent("Smith Ann");
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "This score is faked: " + MakeQuillfenLine("Smith Ann", "AET", '5', true)});
  EXPECT_EQ(Exercises(), std::vector<std::string>{"AEM = 2"});
}

TEST_F(QuillfenStudentViewTest, NothingDoneReadsAgainstTheExpectedLevel) {
  WriteHome("class.qfo", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nAEM=1\r\n[Names]\r\nLee Cy=" +
                             PackPairs("0", Mode::kQuillfen).str() + "\r\n");
  Command(kDataFileRadio);
  ClickStudent("Lee Cy");
  // Level 0 against the expected level 3 gives -3. The wording speaks of selected exercises
  // although the test selects none.
  EXPECT_EQ(Label(kExercisesCaption), "Lee Cy  -  No selected exercises done: -3");
}

class VorendaleStudentViewTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The first test below writes DISK/VD.INI and views the student disk without typing a path, so
    // it relies on the path given here.
    StartIn(Mode::kVorendale, "C:\\DISK\\VD.INI");
  }
};

TEST_F(VorendaleStudentViewTest, FailedChecksAndStoredFakedMarksShowMinus99) {
  // A failed check of a positive score counts as done; a stored faked mark does not.
  WriteHome("DISK/VD.INI", testing::StudentIni("Smith, Ann", {{"Ex A", 1, 80}, {"Ex B", 2, 95, false}}));
  Command(kStudentDiskRadio);
  ClickStudent("Smith, Ann");
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A = 80%", "Ex B = -99% > score faked!"}));
  // The -99 enters both the sum and the count: (80 - 99) / 2 = -9.5, cut to -9.
  EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  2 exercises done  -  -9% average");

  // The 1 after the score of 80 stands in the place of set 2, Ex B, as the stored faked mark.
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\nEx B=2\r\n[Names]\r\nSmith, Ann=" + Score(80) +
                             "1\r\n");
  Command(kDataFileRadio);
  ClickStudent("Smith, Ann");
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A = 80%", "Ex B = -99% > score faked!"}));
  // The mark still lowers the sum but is not counted as done, so the divisor is 1: (80 - 99) / 1 =
  // -19.
  EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  1 exercise done  -  -19% average");
}

TEST_F(VorendaleStudentViewTest, SelectedExercisesCountDoneOrNot) {
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\nEx B=2\r\nEx C=3\r\nEx D=x\r\n[Names]\r\nSmith, Ann=" +
                             Score(80) + "\r\nLee, Cy=!\r\n");
  Command(kDataFileRadio);
  SelectExercises({"Ex A"});
  ClickStudent("Smith, Ann");
  // Ex D has no set number: with a selection it is listed with 0.
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A = 80%", "Ex D = 0%"}));
  // The 0 of Ex D is listed but stays out of the count and the average, which would otherwise be
  // 80 / 2 = 40%.
  EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  The one exercise done  -  80% average");
  ClickStudent("Lee, Cy");
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A = 0%", "Ex D = 0%"}));
  EXPECT_EQ(Label(kExercisesCaption), "Lee, Cy  -  No selected exercises done");
}

TEST_F(VorendaleStudentViewTest, AStudentDiskLacksSelectedExercisesThatShowWithZero) {
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\nEx B=2\r\nEx C=3\r\n[Names]\r\nLee, Cy=!\r\n");
  Command(kDataFileRadio);
  SelectExercises({"Ex A", "Ex B", "Ex C"});
  WriteHome("DISK/vd.vd", "[Sets]\r\nEx B=1\r\n[Names]\r\nSmith, Ann=" + Score(70) + "\r\n");
  // A folder is typed this time, so the file read is the vd.vd in it.
  Type(kStudentDiskBox, "C:\\DISK");
  Command(kStudentDiskRadio);
  // The selected names stand in the list before any student is clicked, even Ex A and Ex C, which
  // the disk's file does not have.
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A", "Ex B", "Ex C"}));
  EXPECT_EQ(Label(kExercisesCaption), "3 exercises selected");
  ClickStudent("Smith, Ann");
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A = 0%", "Ex B = 70%", "Ex C = 0%"}));
  // The exercises missing from the disk count as zeros: 70 / 3 = 23.3, cut to 23%.
  EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  1 of 3 exercises done  -  23% average");
}

// A file named in the box numbers its sets its own way: the selection goes by exercise name.
TEST_F(VorendaleStudentViewTest, ANamedFileTakesTheSelectionByExerciseName) {
  WriteHome("class.sco", "[Sets]\r\nAdd=1\r\nSub=2\r\n[Names]\r\nLee, Cy=" + Score(40) +
                             Score(50) + "\r\n");
  Command(kDataFileRadio);
  SelectExercises({"Sub"});
  // Sub is set 2 in the data file but set 1 here. A selection carried over by number would pick
  // Add and show 60%.
  const std::string student = testing::StudentIni("Smith, Ann", {{"Sub", 1, 90}, {"Add", 2, 60}});
  WriteHome("DISK/VD.INI", student);
  WriteHome("DISK/OTHER.SCO", student);
  for (const char* file : {"C:\\DISK\\VD.INI", "c:\\disk\\other.sco"}) {
    Type(kStudentDiskBox, file);
    Command(kStudentDiskRadio);
    EXPECT_EQ(Exercises(), std::vector<std::string>{"Sub"}) << file;
    ClickStudent("Smith, Ann");
    EXPECT_EQ(Exercises(), std::vector<std::string>{"Sub = 90%"}) << file;
    EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  The one exercise done  -  90% average")
        << file;
  }
  // The data file itself, viewed or named, keeps its own numbers.
  for (const char* file : {"CLASS", "C:\\CLASS.SCO"}) {
    // The bare CLASS and the full path both lead to the data file, where Sub is set 2 and the
    // second score of Lee, Cy is 50.
    Type(kStudentDiskBox, file);
    Command(kStudentDiskRadio);
    ClickStudent("Lee, Cy");
    EXPECT_EQ(Exercises(), std::vector<std::string>{"Sub = 50%"}) << file;
  }
  Command(kDataFileRadio);
  ClickStudent("Lee, Cy");
  EXPECT_EQ(Exercises(), std::vector<std::string>{"Sub = 50%"});
}

TEST_F(VorendaleStudentViewTest, AStudentWithoutScoresLeavesTheListEmptyAndTheCaption) {
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\n[Names]\r\nLee, Cy=\r\n");
  Command(kDataFileRadio);
  // The caption is kept from before the click because a name with an empty entry must leave it as
  // it was.
  const std::string caption = Label(kExercisesCaption);
  ClickStudent("Lee, Cy");
  EXPECT_TRUE(Exercises().empty());
  EXPECT_EQ(Label(kExercisesCaption), caption);
}

}  // namespace
}  // namespace tw
