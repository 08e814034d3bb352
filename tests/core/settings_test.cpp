/*
 * Checks how settings travel between the settings file and the program state that State() returns.
 * The path tests derive the file's place from the program's own path. The load tests write a small
 * file, call LoadSettings and look at single fields, while the save tests fill the state, write it
 * out and read the keys back. The state is shared, so a test that starts over calls ResetState,
 * then DeriveSettingsPaths, and only then loads or saves.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "core/setting_rules.h"
#include "shell/shell_test_home.h"

namespace tw {
namespace {

using testing::ShellTestHome;

// Adds nothing to the shell home. The path tests use plain TEST instead, since they look only at
// strings derived into the state.
class SettingsTest : public ShellTestHome {};

TEST(SettingsPaths, DeriveFromTheProgramFile) {
  struct Case {
    const char* program_file;
    const char* settings_path;
    const char* program_folder;
  } cases[] = {
      {"C:\\TALLWICK.EXE", "C:\\TALLWICK.INI", "C:\\"},
      {"C:\\TALLWICK\\TALLWICK.EXE", "C:\\TALLWICK\\TALLWICK.INI", "C:\\TALLWICK\\"},
      // The last dot counts, even inside a folder name.
      {"C:\\A.B\\TALLWICK", "C:\\A.INI", "C:\\"},
      // No dot: the stem is empty.
      {"C:\\TALLWICK", "INI", ""},
  };
  for (const Case& c : cases) {
    ResetState();
    DeriveSettingsPaths(c.program_file);
    EXPECT_EQ(State().settings_path, c.settings_path) << c.program_file;
    // The folder comes from the stem, not from the whole program path: C:\A.B\TALLWICK has the
    // stem "C:\A.", whose last backslash gives C:\. An empty stem therefore gives an empty folder,
    // even though the path has a backslash.
    EXPECT_EQ(State().program_folder, c.program_folder) << c.program_file;
  }
}

TEST(SettingsPaths, CutTheProgramPathAndTheSettingsPathAt81) {
  // 78 characters of folder and an 8.3 name: the cut at 81 falls inside the name.
  const std::string folder = "C:\\" + std::string(74, 'F') + "\\";
  // 3 + 74 + 1 = 78 leaves room for three characters of the name before the cut. At any other
  // length the expectations below would not hold, so the test stops here.
  ASSERT_EQ(folder.size(), 78u);
  ResetState();
  DeriveSettingsPaths(folder + "TALLWICK.EXE");
  // The first 81 characters end in "TAL"; without a dot the stem is empty.
  EXPECT_EQ(State().settings_path, "INI");
  EXPECT_EQ(State().program_folder, "");

  ResetState();
  DeriveSettingsPaths(folder + "T.EXE");  // 83 characters, cut to C:\FFF...\T.E
  EXPECT_EQ(State().program_folder, folder);
  // The settings path is cut a second time, after its ending is added: 78 characters of folder and
  // "T." make 80, so only the "I" of "INI" still fits.
  EXPECT_EQ(State().settings_path, (folder + "T.INI").substr(0, 81));
}

// One setting in a settings file that holds nothing else (value nullopt: the key is missing).
struct AcceptanceCase {
  const char* key;
  std::optional<const char*> value;
  // Returns int for numbers, flags and the mode alike, so that one table can hold rows for all of
  // them.
  std::function<int(const ProgramState&)> field;
  int expected;
};

int Level(const ProgramState& s) { return s.expected_level; }
int Percent(const ProgramState& s) { return s.expected_percent; }
int OralMinutes(const ProgramState& s) { return s.oral_minutes; }
int WinVd(const ProgramState& s) { return s.win_vd; }
int DosQf(const ProgramState& s) { return s.dos_qf; }
int Quillfen(const ProgramState& s) { return s.mode == Mode::kQuillfen; }
int Noisy(const ProgramState& s) { return s.noisy; }
int Orals(const ProgramState& s) { return s.orals; }

// A refused value gives the default and is not moved to the nearest limit: for "VExpected" both 69
// and 101 load as 85, while the ends 70 and 100 are taken. Numbers may have a leading blank or
// zeros, but a flag is on only for exactly "1", so " 1" and "01" count as off.
TEST_F(SettingsTest, LoadTakesOnlyWhatEachRuleAccepts) {
  const AcceptanceCase cases[] = {
      {"Expected", "6", Level, 6},
      {"Expected", "12", Level, 1},  // the first digit is the level
      {"Expected", "x", Level, 6},
      {"Expected", "", Level, 6},
      {"Expected", "0", Level, 0},
      {"VExpected", "100", Percent, 100},
      {"VExpected", "70", Percent, 70},
      {"VExpected", "69", Percent, 85},
      {"VExpected", "101", Percent, 85},
      {"VExpected", "1000", Percent, 85},
      {"VExpected", "9x", Percent, 85},
      {"VExpected", " 90", Percent, 90},
      {"VExpected", "$64", Percent, 100},  // "$" reads as a hexadecimal prefix
      {"VExpected", std::nullopt, Percent, 85},
      {"Oral time", "99", OralMinutes, 99},
      {"Oral time", "100", OralMinutes, 8},
      {"Oral time", "0", OralMinutes, 0},
      {"WIN-VD", "29999", WinVd, 29999},
      {"WIN-VD", "30000", WinVd, 0},
      {"WIN-VD", "123456", WinVd, 0},
      {"WIN-VD", "-1", WinVd, 0},
      {"DOS-QF", "00042", DosQf, 42},
      {"Quillfen", "1", Quillfen, 1},
      {"Quillfen", "", Quillfen, 0},  // present but empty: Vorendale
      {"Quillfen", std::nullopt, Quillfen, 1},  // missing: the default "1"
      {"Quillfen", "01", Quillfen, 0},
      {"Noisy", "1", Noisy, 1},
      {"Noisy", " 1", Noisy, 0},
      {"Noisy", "yes", Noisy, 0},
      {"Orals", "1", Orals, 1},
  };
  for (const AcceptanceCase& c : cases) {
    // Without the reset, a value loaded for one row could make the next row pass.
    ResetState();
    DeriveSettingsPaths(kProgramFile);
    // A missing key is tested with a file that holds an unrelated key, and an empty value with a
    // line such as "Quillfen=". The two differ: the first loads as Quillfen mode, the second does
    // not.
    WriteSettings(c.value ? std::string(c.key) + "=" + *c.value + "\r\n" : "Other=1\r\n");
    LoadSettings();
    EXPECT_EQ(c.field(State()), c.expected)
        << c.key << "=" << (c.value ? *c.value : "(missing)");
  }
}

TEST_F(SettingsTest, FirstRunWithoutSettingsFileStartsInQuillfenModeOnData) {
  LoadSettings();
  const ProgramState& s = State();
  EXPECT_EQ(s.mode, Mode::kQuillfen);
  EXPECT_EQ(s.data_file_name, "Data");
  EXPECT_EQ(s.student_disk, "A:\\");
  EXPECT_EQ(s.expected_level, 6);
  EXPECT_EQ(s.expected_percent, 85);
  EXPECT_EQ(s.oral_minutes, 8);
  EXPECT_FALSE(s.update_on);
  EXPECT_TRUE(s.vorendale_update_dir.empty());
  EXPECT_TRUE(ReadHome("TALLWICK.INI").empty()) << "loading writes nothing";
}

// The mode has to be known before the name is read, because it picks both the key and the default:
// "QF Data file" and "Data" in Quillfen mode, "Data file" and "Scores" otherwise.
TEST_F(SettingsTest, TheDataFileNameIsReadUnderTheKeyOfTheLoadedMode) {
  WriteSettings("Data file=class1\r\nQF Data file=geometry\r\nQuillfen=0\r\n");
  LoadSettings();
  EXPECT_EQ(State().data_file_name, "class1");

  ResetState();
  DeriveSettingsPaths(kProgramFile);
  // The name class1 stands under the other mode's key, so it is passed over and the default is
  // used.
  WriteSettings("Data file=class1\r\n");  // "Quillfen" missing: Quillfen mode, key never saved
  LoadSettings();
  EXPECT_EQ(State().data_file_name, "Data");

  ResetState();
  DeriveSettingsPaths(kProgramFile);
  WriteSettings("Quillfen=0\r\n");
  LoadSettings();
  EXPECT_EQ(State().data_file_name, "Scores");
}

TEST_F(SettingsTest, ReadSettingCutsValuesAt252Characters) {
  WriteSettings("Update directory=" + std::string(300, 'd') + "\r\n");
  EXPECT_EQ(ReadSetting("Update directory", "").size(), 252u);
  LoadSettings();
  // An overlong value is shortened and still stored, not replaced by the default.
  EXPECT_EQ(State().vorendale_update_dir, std::string(252, 'd'));
}

TEST_F(SettingsTest, SaveAtExitWritesTheFieldsTheBoxesDoNotKeep) {
  ProgramState& s = State();
  s.mode = Mode::kVorendale;
  s.student_disk = "C:\\CLASS";
  s.data_file_name = "class1";
  s.win_vd = 29999;
  s.dos_qf = 65535;  // written as unsigned
  // The argument shows up under "All": 3 is saved as "0", and the 0 passed further down as "1".
  SaveSettingsAtExit(3);
  EXPECT_EQ(ReadSetting("Student disk", "?"), "C:\\CLASS");
  EXPECT_EQ(ReadSetting("Data file", "?"), "class1");
  // The "?" passed as default comes back only when the key is absent, so the name was not written
  // under the other mode's key.
  EXPECT_EQ(ReadSetting("QF Data file", "?"), "?");
  EXPECT_EQ(ReadSetting("Quillfen", "?"), "0");
  EXPECT_EQ(ReadSetting("WIN-VD", "?"), "29999");
  EXPECT_EQ(ReadSetting("DOS-VD", "?"), "0");
  EXPECT_EQ(ReadSetting("DOS-QF", "?"), "65535");
  EXPECT_EQ(ReadSetting("All", "?"), "0");

  s.mode = Mode::kQuillfen;
  SaveSettingsAtExit(0);
  // The state has a single data file name, so after the change of mode the same class1 goes under
  // the other key.
  EXPECT_EQ(ReadSetting("QF Data file", "?"), "class1");
  EXPECT_EQ(ReadSetting("Quillfen", "?"), "1");
  EXPECT_EQ(ReadSetting("All", "?"), "1");
}

TEST_F(SettingsTest, TheExitWritesExactlyTheRowsMarkedWrittenAtExit) {
  for (Mode mode : {Mode::kVorendale, Mode::kQuillfen}) {
    ResetState();
    DeriveSettingsPaths(kProgramFile);
    // Starts each mode with an empty file, or the data file key written in the first pass would
    // still be there in the second.
    WriteSettings("");
    State().mode = mode;
    SaveSettingsAtExit(0);
    for (const SettingRule* rule = RulesBegin(); rule != RulesEnd(); ++rule) {
      const bool data_file =
          rule->setting == Setting::kDataFile || rule->setting == Setting::kQfDataFile;
      // Of the two data file rows, only the one belonging to the current mode is expected.
      const bool at_exit = rule->written != Written::kWhenSet &&
                           (!data_file || rule->setting == DataFileSetting(mode));
      // Compares presence, not values, and fails both for a row left out and for one written
      // without need.
      EXPECT_EQ(ReadSetting(rule->key, "?") != "?", at_exit) << rule->key;
    }
  }
}

// The numbers differ from the defaults (9 against 6, 100 against 85, 99 against 8), so a field
// that is not restored cannot pass by chance. The last four differ from each other, which shows up
// swapped keys.
TEST_F(SettingsTest, EveryFieldReadsBackWhatItsRowWrites) {
  ProgramState& s = State();
  s.mode = Mode::kVorendale;
  s.student_disk = "B:\\PUPILS";
  s.vorendale_update_dir = "C:\\VD";
  s.quillfen_update_dir = "C:\\QF";
  s.oral_sound_file = "C:\\BELL.WAV";
  s.update_on = s.noisy = s.comcom = s.mt = s.eraze = s.orals = true;
  s.data_file_name = "class1";
  s.expected_level = 9;
  s.expected_percent = 100;
  s.oral_minutes = 99;
  s.win_vd = 29999;
  s.dos_vd = 1;
  s.win_qf = 2;
  s.dos_qf = 3;
  // Must be a copy: s refers to the shared state, which the reset below changes.
  const ProgramState written = s;
  // Goes row by row because SaveSettingsAtExit leaves out the rows marked kWhenSet.
  for (const SettingRule* rule = RulesBegin(); rule != RulesEnd(); ++rule)
    WriteStateSetting(rule->setting);
  ResetState();
  DeriveSettingsPaths(kProgramFile);
  LoadSettings();
  const ProgramState& r = State();
  EXPECT_EQ(r.mode, written.mode);
  EXPECT_EQ(r.student_disk, written.student_disk);
  EXPECT_EQ(r.vorendale_update_dir, written.vorendale_update_dir);
  EXPECT_EQ(r.quillfen_update_dir, written.quillfen_update_dir);
  EXPECT_EQ(r.oral_sound_file, written.oral_sound_file);
  EXPECT_TRUE(r.update_on && r.noisy && r.comcom && r.mt && r.eraze && r.orals);
  EXPECT_EQ(r.data_file_name, written.data_file_name);
  EXPECT_EQ(r.expected_level, written.expected_level);
  EXPECT_EQ(r.expected_percent, written.expected_percent);
  EXPECT_EQ(r.oral_minutes, written.oral_minutes);
  EXPECT_EQ(r.win_vd, written.win_vd);
  EXPECT_EQ(r.dos_vd, written.dos_vd);
  EXPECT_EQ(r.win_qf, written.win_qf);
  EXPECT_EQ(r.dos_qf, written.dos_qf);
}

}  // namespace
}  // namespace tw
