// The settings file C:\TALLWICK.INI, section "Tallwick": its path, the start-up load with the
// acceptance rule of every key, and the writes at exit.
#pragma once

#include <string_view>

#include "core/program_state.h"
#include "core/setting_rules.h"
#include "text/short_text.h"

namespace tw {

// The program file's DOS path; the settings path and the program folder derive from it.
inline constexpr const char* kProgramFile = "C:\\TALLWICK.EXE";

// Fills State().settings_path and State().program_folder from the program file's path.
void DeriveSettingsPaths(std::string_view program_file);

// One value of section "Tallwick" (buffer 253, so at most 252 characters).
Text ReadSetting(std::string_view key, std::string_view default_value);
void WriteSetting(std::string_view key, std::string_view value);

// The same by the rule table (core/setting_rules.h): a setting read with its default text, a
// text written under its key, and a field of the state written as its row says.
Text ReadSetting(Setting setting);
void WriteSetting(Setting setting, std::string_view value);
void WriteStateSetting(Setting setting);

// Reads every key but "All", in table order, with the acceptance rules.
void LoadSettings();

// The writes at exit of the fields that do not come from the window's boxes: the counters, the
// data-file name under the mode's key, the mode and "All". The window reads its boxes first.
void SaveSettingsAtExit(int selected_count);

}  // namespace tw
