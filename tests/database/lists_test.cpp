/*
 * Exercises the student and exercise lists as a user meets them: a test writes score files, sends
 * a radio button command, and compares the list contents, captions and stored values. The commands
 * build the lists again from the files, so a changed file shows up after the next one. Covered are
 * the stored selection, its fallback to all exercises, and the default set table that legacy
 * Quillfen files receive.
 */
#include "database/lists.h"

#include <gtest/gtest.h>

#include "database/pair_packing.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

class ListsTest : public testing::RecordTest {};

TEST_F(ListsTest, SelectionIsStoredAndAnEmptyStoreEndsInAllExercises) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\nEx B=2\r\nEx C=3\r\nEx D=x\r\n[Names]\r\nsmith, ann=" +
                             Score(85) + "\r\n");
  Command(kDataFileRadio);
  EXPECT_EQ(Students(), std::vector<std::string>{"Smith, Ann"});
  EXPECT_EQ(Label(kStudentsCaption), "1 student");
  // "Ex D" has no valid number, yet it is listed and counted.
  EXPECT_EQ(Label(kExercisesCaption), "4 exercises totally");

  SelectExercises({"Ex A", "Ex C"});
  EXPECT_TRUE(Box(kSelectedExercisesRadio).checked());
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A", "Ex C"}));
  EXPECT_EQ(Label(kExercisesCaption), "2 exercises selected");
  const std::string stored = DataValue("C:\\class.sco", "Misc", "S");
  // The selection is stored as one digit for each position, whatever the number of exercises. Sets
  // 1 and 3 give "1010" at the front, and the search from index 3 on shows that no further digit
  // is set.
  ASSERT_EQ(stored.size(), 250u);
  EXPECT_EQ(stored.substr(0, 4), "1010");
  EXPECT_EQ(stored.find('1', 3), std::string::npos);

  // Another run of the program finds the same selection.
  Command(kEveryStudentRadio);
  EXPECT_EQ(Label(kExercisesCaption), "2 exercises selected");

  // An empty S means that no selection is stored, so the view must leave "selected" and go back to
  // all exercises.
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\nEx B=2\r\n[Misc]\r\nS=\r\n");
  Command(kEveryStudentRadio);
  EXPECT_TRUE(Box(kAllExercisesRadio).checked());
  EXPECT_EQ(Views().selected_count, 0);
  EXPECT_EQ(Label(kExercisesCaption), "2 exercises totally");
}

TEST_F(ListsTest, HighlightingOnlyUnknownExercisesSelectsNothing) {
  StartIn(Mode::kVorendale);
  WriteHome("DISK/vd.vd", "[Sets]\r\nNew one=1\r\n[Names]\r\nLee, Cy=" + Score(50) + "\r\n");
  // The data file starts with a stored selection, so the test can see it being cleared.
  WriteHome("class.sco", "[Sets]\r\nEx A=1\r\n[Misc]\r\nS=1\r\n");
  Command(kStudentDiskRadio);
  desktop_.answers = {win::IDOK};
  // The selection is kept under the data file's set numbers, and "New one" has none there. Nothing
  // is left to store, so the user gets the same message as for no highlight at all.
  SelectExercises({"New one"});
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "To view just SOME of the exercises, first highlight the exercises "
                                "that you want to view (e.g., the ones from the current assignment)."});
  EXPECT_EQ(DataValue("C:\\class.sco", "Misc", "S"), "");
  EXPECT_TRUE(Box(kAllExercisesRadio).checked());
  EXPECT_EQ(Exercises(), std::vector<std::string>{"New one"});
}

TEST_F(ListsTest, ALegacyQuillfenFileGetsTheDefaultTableOnceAndHidesNeverDoneSets) {
  StartIn(Mode::kQuillfen);
  std::string done(109, '1');
  // The string counts from 0, so index 4 is set 5.
  done[4] = '0';  // set 5, BH: nobody did it
  WriteHome("class.qfo", "[Misc]\r\nExercises=" + PackPairs(done, Mode::kQuillfen).str() +
                             "\r\n[Names]\r\nAnn=" + PackPairs("3", Mode::kQuillfen).str() + "\r\n");
  Command(kDataFileRadio);
  EXPECT_EQ(DataValue("C:\\class.qfo", "Misc", "Number of sets"), "109");
  EXPECT_EQ(DataValue("C:\\class.qfo", "Sets", "BH"), "5");
  // The table brings 109 sets, and the one that nobody did is left out.
  EXPECT_EQ(Label(kExercisesCaption), "108 exercises totally");
  EXPECT_EQ(ExercisesList().FindStringExact(-1, "BH"), win::LB_ERR);
  const std::string once = ReadHome("class.qfo");
  Command(kDataFileRadio);
  EXPECT_EQ(ReadHome("class.qfo"), once);

  // Selected, it is listed.
  SelectExercises({"AEM"});
  // Written straight into the file, because the hidden exercise can't be highlighted in the list.
  // The fifth digit stands for set 5.
  ProfileWrite("C:\\class.qfo", "Misc", "S", "00001");
  Command(kEveryStudentRadio);
  EXPECT_EQ(Exercises(), std::vector<std::string>{"BH"});
  EXPECT_EQ(Label(kExercisesCaption), "1 exercise selected");
}

TEST_F(ListsTest, ALegacyQuillfenFileGetsTheTableWhateverItsCountIfNotOneTo250) {
  StartIn(Mode::kQuillfen);
  const std::string exercises = PackPairs(std::string(109, '1'), Mode::kQuillfen).str();
  // Counts from 1 to 250 are taken as they stand, others bring in the table. Since the file has no
  // [Sets], a count that is accepted leaves the list empty, and the caption tells the two outcomes
  // apart.
  const struct {
    const char* count_line;
    bool installed;
  } cases[] = {
      {"Number of sets=300\r\n", true},  // an old version's count past the table
      {"Number of sets=251\r\n", true},
      {"Number of sets=0\r\n", true},
      {"Number of sets=-4\r\n", true},
      {"Number of sets=many\r\n", true},
      {"", true},
      {"Number of sets=250\r\n", false},
      {"Number of sets=1\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count_line);
    const std::string file = "[Misc]\r\n" + std::string(c.count_line) + "Exercises=" + exercises +
                             "\r\n[Names]\r\nAnn=" + PackPairs("3", Mode::kQuillfen).str() + "\r\n";
    WriteHome("class.qfo", file);
    Command(kDataFileRadio);
    if (c.installed) {
      EXPECT_EQ(DataValue("C:\\class.qfo", "Misc", "Number of sets"), "109");
      EXPECT_EQ(Label(kExercisesCaption), "109 exercises totally");
    } else {
      // An accepted count must not cause a write of any kind.
      EXPECT_EQ(ReadHome("class.qfo"), file);
      EXPECT_EQ(Label(kExercisesCaption), "0 exercises totally");
    }
  }
}

}  // namespace
}  // namespace tw
