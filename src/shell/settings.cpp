#include "shell/settings.h"

#include "shell/profile.h"
#include "shell/program_state.h"
#include "shell/text_ops.h"

namespace tw {

namespace {

constexpr const char* kSection = "Tallwick";

// Acceptance rules of the settings: each puts the text into its field when the field accepts it
// and leaves the field as it was otherwise. Text and flag fields accept any text (a flag is on
// only for "1"); numbers and levels accept only their own range.
void AcceptText(Text& field, const Text& value) { field = value; }

void AcceptFlag(bool& field, const Text& value) { field = value == "1"; }

// 1 to max_digits characters that convert as a whole to an integer within [lo, hi].
template <typename Field>
void AcceptNumber(Field& field, const Text& value, std::size_t max_digits, std::int32_t lo,
                  std::int32_t hi) {
  if (value.empty() || value.size() > max_digits) return;
  const IntConversion n = TextToInt(value);
  if (n.ok() && n.value >= lo && n.value <= hi) field = static_cast<Field>(n.value);
}

void AcceptLevel(std::int16_t& field, const Text& value) {
  const char first = value.At(1);
  if (first >= '0' && first <= '9') field = static_cast<std::int16_t>(first - '0');
}

void AcceptCounter(std::uint16_t& field, const Text& value) {
  AcceptNumber(field, value, 5, 0, 29999);
}

struct SettingRule {
  const char* key;
  const char* default_value;
  void (*accept)(ProgramState&, const Text&);
};

// Every setting that start-up reads, in the order it reads them. The data-file name is read
// between "Eraze" and "Expected" under the key of the mode just loaded (see LoadSettings).
const SettingRule kRulesBeforeDataFile[] = {
    {"Student disk", "A:\\", [](ProgramState& s, const Text& v) { AcceptText(s.student_disk, v); }},
    {"Update directory", "",
     [](ProgramState& s, const Text& v) { AcceptText(s.vorendale_update_dir, v); }},
    {"QF Update directory", "",
     [](ProgramState& s, const Text& v) { AcceptText(s.quillfen_update_dir, v); }},
    {"Oral sound file", "",
     [](ProgramState& s, const Text& v) { AcceptText(s.oral_sound_file, v); }},
    {"Quillfen", "1",
     [](ProgramState& s, const Text& v) { s.mode = v == "1" ? Mode::kQuillfen : Mode::kVorendale; }},
    {"Update ON", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.update_on, v); }},
    {"Noisy", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.noisy, v); }},
    {"Comcom", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.comcom, v); }},
    {"Mt", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.mt, v); }},
    {"Eraze", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.eraze, v); }},
};

const SettingRule kRulesAfterDataFile[] = {
    {"Expected", "6", [](ProgramState& s, const Text& v) { AcceptLevel(s.expected_level, v); }},
    {"VExpected", "85",
     [](ProgramState& s, const Text& v) { AcceptNumber(s.expected_percent, v, 3, 70, 100); }},
    {"Orals", "0", [](ProgramState& s, const Text& v) { AcceptFlag(s.orals, v); }},
    {"Oral time", "8",
     [](ProgramState& s, const Text& v) { AcceptNumber(s.oral_minutes, v, 2, 0, 99); }},
    {"WIN-VD", "0", [](ProgramState& s, const Text& v) { AcceptCounter(s.win_vd, v); }},
    {"DOS-VD", "0", [](ProgramState& s, const Text& v) { AcceptCounter(s.dos_vd, v); }},
    {"WIN-QF", "0", [](ProgramState& s, const Text& v) { AcceptCounter(s.win_qf, v); }},
    {"DOS-QF", "0", [](ProgramState& s, const Text& v) { AcceptCounter(s.dos_qf, v); }},
};

void ApplyRules(const SettingRule* begin, const SettingRule* end) {
  for (const SettingRule* rule = begin; rule != end; ++rule)
    rule->accept(State(), ReadSetting(rule->key, rule->default_value));
}

}  // namespace

void DeriveSettingsPaths(std::string_view program_file) {
  // The stem keeps its dot: C:\TALLWICK.EXE is cut to C:\TALLWICK., which gives C:\TALLWICK.INI,
  // and cutting on to the backslash gives the folder C:\.
  ShortText<81> stem(program_file);
  while (!stem.empty() && stem.Last() != '.') stem.DropLast();
  Text folder(stem);
  while (!folder.empty() && folder.Last() != '\\') folder.DropLast();
  State().program_folder = folder;
  State().settings_path = stem + "INI";
}

Text ReadSetting(std::string_view key, std::string_view default_value) {
  return ProfileRead(State().settings_path, kSection, key, default_value, 253);
}

void WriteSetting(std::string_view key, std::string_view value) {
  ProfileWrite(State().settings_path, kSection, key, value);
}

const char* DataFileKey(Mode mode) {
  return mode == Mode::kQuillfen ? "QF Data file" : "Data file";
}

void LoadSettings() {
  // Twenty reads of one small file: held open, it is looked up and parsed once.
  const ProfileBatch reading(State().settings_path);
  ApplyRules(std::begin(kRulesBeforeDataFile), std::end(kRulesBeforeDataFile));
  ProgramState& s = State();
  // At start-up a missing name defaults the other way round from a mode switch.
  s.data_file_name = ReadSetting(DataFileKey(s.mode), s.mode == Mode::kQuillfen ? "Data" : "Scores");
  ApplyRules(std::begin(kRulesAfterDataFile), std::end(kRulesAfterDataFile));
}

void SaveSettingsAtExit(int selected_count) {
  ProgramState& s = State();
  ProfileBatch batch(s.settings_path);
  WriteSetting("Student disk", s.student_disk);
  WriteSetting("WIN-VD", IntToText(s.win_vd));
  WriteSetting("DOS-VD", IntToText(s.dos_vd));
  WriteSetting("WIN-QF", IntToText(s.win_qf));
  WriteSetting("DOS-QF", IntToText(s.dos_qf));
  WriteSetting(DataFileKey(s.mode), s.data_file_name);
  WriteSetting("Quillfen", s.mode == Mode::kQuillfen ? "1" : "0");
  WriteSetting("All", selected_count == 0 ? "1" : "0");
}

}  // namespace tw
