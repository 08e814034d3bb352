/*
 * Moves the program's settings between the state record and one section of the profile file.
 * DeriveSettingsPaths has to run first, because the reads and writes here take the file's path
 * from State().settings_path. LoadSettings passes texts in through the accept function of a table
 * row, and WriteStateSetting passes a field out through the row's text function.
 */
#include "core/settings.h"

#include "core/profile.h"
#include "core/program_state.h"
#include "core/setting_rules.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr const char* kSection = "Tallwick";

}  // namespace

void DeriveSettingsPaths(std::string_view program_file) {
  // "C:\TALLWICK.EXE" is cut to "C:\TALLWICK.", dot kept for "INI", and then to the folder "C:\".
  // The path needs a dot: without one both texts end up empty.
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

Text ReadSetting(Setting setting) {
  const SettingRule& rule = RuleOf(setting);
  return ReadSetting(rule.key, rule.default_text);
}

void WriteSetting(Setting setting, std::string_view value) {
  WriteSetting(SettingKey(setting), value);
}

void WriteStateSetting(Setting setting) {
  const SettingRule& rule = RuleOf(setting);
  if (rule.text) WriteSetting(rule.key, rule.text(State()));
}

void LoadSettings() {
  // Twenty reads of one small file: held open, it is looked up and parsed once.
  const ProfileBatch reading(State().settings_path);
  for (const SettingRule* rule = RulesBegin(); rule != RulesEnd(); ++rule) {
    if (!rule->accept) continue;
    // Of the two data-file names only the mode's, and the mode is read before them.
    const bool data_file =
        rule->setting == Setting::kDataFile || rule->setting == Setting::kQfDataFile;
    if (data_file && rule->setting != DataFileSetting(State().mode)) continue;
    rule->accept(State(), ReadSetting(rule->key, rule->default_text));
  }
}

void SaveSettingsAtExit(int selected_count) {
  const ProgramState& s = State();
  ProfileBatch batch(s.settings_path);
  // The data-file name goes under the current mode's key alone, so the other mode's stored name
  // stays untouched.
  for (Setting setting : {Setting::kStudentDisk, Setting::kWinVd, Setting::kDosVd, Setting::kWinQf,
                          Setting::kDosQf, DataFileSetting(s.mode), Setting::kQuillfen})
    WriteStateSetting(setting);
  // No field holds this value: 0 selected exercises write "1", 3 write "0".
  WriteSetting(Setting::kAll, selected_count == 0 ? "1" : "0");
}

}  // namespace tw
