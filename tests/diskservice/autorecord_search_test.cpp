// The search of an inserted disk: what is searched and recorded on disks that are odd or hostile.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "diskservice/autorecord_fixture.h"
#include "recording/vorendale_line.h"

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  std::vector<std::string> score_folders;                  // under the disk: "" is its root
  std::vector<std::pair<std::string, std::string>> links;  // link -> target
  std::vector<std::string> recorded;                       // DOS paths, in the box's sorted order
  int folders_searched;
};

std::string Long(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

class AutorecordSearchTest : public AutorecordTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(AutorecordSearchTest, SearchesAndRecordsOnlyWhatTheDiskItselfHolds) {
  const Layout& layout = GetParam();
  const std::string disk = RemovableDrive('E', "stick");
  Start();
  for (const std::string& folder : layout.score_folders)
    ScoreFile(folder.empty() ? "stick" : "stick/" + folder);
  MakeDir("stick");
  for (const auto& [link, target] : layout.links)
    fs::create_directory_symlink(target, disk + "/" + link);

  Command(kAutorecordCheck);

  EXPECT_EQ(Searched(), layout.recorded);
  EXPECT_EQ(Autorecord().folders_searched, layout.folders_searched);
  EXPECT_EQ(Autorecord().score_files_found, static_cast<int>(layout.recorded.size()));
  EXPECT_EQ(Autorecord().search_depth, 0);
  EXPECT_TRUE(desktop_.boxes.empty()) << desktop_.boxes.front().text;
  EXPECT_EQ(Text(kExercisesCaption),
            std::to_string(layout.recorded.size()) + " score files found and processed (" +
                std::to_string(layout.folders_searched) + " folders searched)");
}

// Folder names of 50 characters: e: and four of them make 206 characters, a fifth would make 257.
const std::string k50a = Long('a', 50), k50b = Long('b', 50);
const std::string kDeep = k50a + "/" + k50a + "/" + k50a + "/" + k50a;
const std::string kDeepDos = "e:\\" + k50a + "\\" + k50a + "\\" + k50a + "\\" + k50a;

INSTANTIATE_TEST_SUITE_P(
    Disks, AutorecordSearchTest,
    ::testing::Values(
        Layout{"root_and_subfolders",
               {"", "p1", "p1/ann", "p2/bo"},
               {},
               {"e:", "e:\\p1", "e:\\p1\\ann", "e:\\p2\\bo"},
               5},
        // A link is never followed: not to its own folder (a loop), up, or off the disk.
        Layout{"links",
               {"", "sub"},
               {{"loop", "."}, {"up", ".."}, {"root", "/"}, {"sub2", "sub"}},
               {"e:", "e:\\sub"},
               2},
        Layout{"hidden_folder", {".trash", "visible", ".trash/inner"}, {}, {"e:\\visible"}, 2},
        // "Ann" beside "ann": the lower-cased path names "ann", so "Ann" is passed over.
        Layout{"case_twins", {"Ann", "ann", "Ann/deeper"}, {}, {"e:\\ann"}, 2},
        Layout{"one_case_only", {"Ann", "Ann/Bo"}, {}, {"e:\\ann", "e:\\ann\\bo"}, 3},
        // A name with a "\" would be read as two folders.
        Layout{"backslash_in_a_name", {"a\\b", "a/b"}, {}, {"e:\\a\\b"}, 3},
        // The box's trimming would record "ann" for "ann ": searched, but not recorded.
        Layout{"trailing_blank", {"ann ", "ann /x"}, {}, {"e:\\ann \\x"}, 3},
        // Four levels fit with their score file; a fifth level of 45 characters fits, its score
        // file's path does not; one of 50 characters does not fit at all.
        Layout{"long_paths",
               {"", kDeep, kDeep + "/" + Long('c', 45), kDeep + "/" + k50b},
               {},
               {"e:", kDeepDos},
               6}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST_F(AutorecordTest, BetweenFoldersTheWindowRepaintsAndInputWaitsForTheEnd) {
  RemovableDrive('E', "stick");
  Start();
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 50; ++j) MakeDir("stick/p" + std::to_string(i) + "/s" + std::to_string(j));
  desktop_.repaints = 0;
  desktop_.input_turns = 0;

  Command(kAutorecordCheck);

  EXPECT_EQ(Autorecord().folders_searched, 1 + 20 + 20 * 50);
  EXPECT_EQ(desktop_.repaints, 1 + 20 + 20 * 50);
  EXPECT_EQ(desktop_.input_turns, 0);
}

TEST_F(AutorecordTest, TicksDuringARecordingStartNoSecondSearch) {
  RemovableDrive('E', "stick");
  const std::string second = RemovableDrive('F', "second");
  Start();
  ScoreFile("stick");
  ScoreFile("stick/later");
  // While the first folder's pause pumps, a disk goes into F and several ticks come due.
  bool inserted = false;
  desktop_.on_input = [&] {
    if (inserted) return;
    inserted = true;
    ScoreFile("second");
    desktop_.Advance(2000);
  };

  Command(kAutorecordCheck);

  EXPECT_TRUE(inserted);
  EXPECT_EQ(Searched(), (std::vector<std::string>{"e:", "e:\\later"}));
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: E");
  Tick();
  EXPECT_EQ(Searched(), (std::vector<std::string>{"f:"}));
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: EF");
}

TEST_F(AutorecordTest, TheSearchStopsWhenTheWindowIsDestroyedDuringIt) {
  RemovableDrive('E', "stick");
  Start();
  ScoreFile("stick");
  for (int i = 0; i < 5; ++i) ScoreFile("stick/s" + std::to_string(i));
  desktop_.on_input = [&] {
    if (win::MainWindow() != 0) win::PostCommand(main_, kExitCommand);
  };

  Command(kAutorecordCheck);

  EXPECT_EQ(win::MainWindow(), 0);
  EXPECT_TRUE(win::QuitPosted());
  EXPECT_EQ(Autorecord().score_files_found, 1);
}

// During the pause after the first folder's recording the second folder's recording is spoiled:
// the data file becomes read-only, or the data-file box gets a name that the boxes' check
// refuses. In the cases switched off first, Alt+V switched Autorecord off in the same pause, so
// that folder is recorded as a Record click records it.
enum class Spoil { kReadOnlyDataFile, kRefusedDataFileName };

struct UnsavedCase {
  const char* name;
  Spoil spoil;
  bool switched_off_first;
  const char* box;  // the one message the teacher sees
};

const char* const kNotSavedBox =
    "I couldn't save the scores in C:\\class.sco. The file is read-only.";
const char* const kRefusedNameBox =
    "Type a filename (up to 8 letters -- you can omit the \".SCO\" or \".QFO\") in the DATA FILE "
    "box!";

class AutorecordUnsavedTest : public AutorecordTest,
                              public ::testing::WithParamInterface<UnsavedCase> {
 protected:
  void SpoilRecording(bool spoiled) {
    if (GetParam().spoil == Spoil::kReadOnlyDataFile) {
      ASSERT_EQ(chmod(temp_.File("home/CLASS.sco").c_str(), spoiled ? 0444 : 0644), 0);
    } else {
      win::GetControl(main_, kDataFileBox)->SetText(spoiled ? "cl.ass" : "class");
    }
  }
};

TEST_P(AutorecordUnsavedTest, AFailedRecordingEndsTheSearchAndAutorecordIsOff) {
  RemovableDrive('E', "stick");
  WriteHome("CLASS.sco", "[Misc]\r\n");
  Start();
  for (const char* folder : {"stick", "stick/p1", "stick/p2", "stick/p2/deeper"})
    temp_.Write(std::string(folder) + "/score.vd",
                MakeVorendaleLine("Ann", folder, "Ex 1", 70, false) + "\r\n");
  desktop_.answers.push_back(win::IDOK);
  bool spoiled = false;
  desktop_.on_input = [&] {
    if (spoiled) return;
    spoiled = true;
    SpoilRecording(true);
    if (GetParam().switched_off_first) win::PostCommand(main_, kAutorecordCheck);
  };

  Command(kAutorecordCheck);

  ASSERT_TRUE(spoiled);
  EXPECT_EQ(Searched(), (std::vector<std::string>{"e:", "e:\\p1"}));
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, GetParam().box);
  EXPECT_FALSE(State().autorecord_on);
  EXPECT_FALSE(win::GetControl(main_, kAutorecordCheck)->checked());
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord");
  EXPECT_EQ(Text(kExercisesCaption).find("found and processed"), std::string::npos)
      << Text(kExercisesCaption);
  EXPECT_EQ(Autorecord().score_files_found, 1);
  EXPECT_EQ(Autorecord().search_depth, 0);
  // Nothing more is searched or asked until the teacher switches Autorecord on again.
  Tick();
  Tick();
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Searched(), (std::vector<std::string>{"e:", "e:\\p1"}));
  // Once the recording can be made again, switching on searches the disk in again, to the end.
  desktop_.on_input = nullptr;
  SpoilRecording(false);
  Command(kAutorecordCheck);
  EXPECT_EQ(Searched().size(), 4u);
  EXPECT_EQ(Text(kExercisesCaption), "4 score files found and processed (4 folders searched)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutorecordUnsavedTest,
    ::testing::Values(
        UnsavedCase{"not_saved", Spoil::kReadOnlyDataFile, false, kNotSavedBox},
        UnsavedCase{"not_saved_off_first", Spoil::kReadOnlyDataFile, true, kNotSavedBox},
        UnsavedCase{"name_refused", Spoil::kRefusedDataFileName, false, kRefusedNameBox},
        UnsavedCase{"name_refused_off_first", Spoil::kRefusedDataFileName, true, kRefusedNameBox}),
    [](const ::testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::testing
