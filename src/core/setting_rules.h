// The rule table of the settings file: one row per key of section "Tallwick", the only place
// where a key is written out. A row names its key, the text start-up reads when the key is
// missing, the acceptance rule that puts a read text into its field, the text the field is
// written as, and when it is written. The field's built-in value is its initialiser in
// ProgramState; for some keys it differs from the default text on purpose (a first run without
// a settings file starts in Quillfen mode, yet the state record's built-in mode is Vorendale).
#pragma once

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

enum class Setting {
  kStudentDisk,
  kUpdateDirectory,
  kQfUpdateDirectory,
  kOralSoundFile,
  kQuillfen,
  kUpdateOn,
  kNoisy,
  kComcom,
  kMt,
  kEraze,
  kDataFile,    // Vorendale's data-file name
  kQfDataFile,  // Quillfen's data-file name
  kExpected,
  kVExpected,
  kOrals,
  kOralTime,
  kWinVd,
  kDosVd,
  kWinQf,
  kDosQf,
  kAll,  // "1" while the lists show all exercises; no field: start-up reads it after the lists
};

// When the program writes a key.
enum class Written {
  kAtExit,      // by the end of the main window
  kWhenSet,     // by the command or dialog that changes the field
  kBoth,        // when set, and at exit
};

struct SettingRule {
  Setting setting;
  const char* key;
  const char* default_text;  // what start-up reads when the key is missing
  // Puts the text into the field when the field accepts it, else leaves the field as it was;
  // nullptr for a key that start-up loads by itself.
  void (*accept)(ProgramState& state, const Text& text);
  Text (*text)(const ProgramState& state);  // the field as written; nullptr: no field
  Written written;
};

// The row of a setting; every setting has one.
const SettingRule& RuleOf(Setting setting);
inline const char* SettingKey(Setting setting) { return RuleOf(setting).key; }

// The rows in the order start-up reads them (the data-file rows at their place: only the current
// mode's is read). The end is one past the last row.
const SettingRule* RulesBegin();
const SettingRule* RulesEnd();

// The data-file setting of a mode.
inline Setting DataFileSetting(Mode mode) {
  return mode == Mode::kQuillfen ? Setting::kQfDataFile : Setting::kDataFile;
}

}  // namespace tw
