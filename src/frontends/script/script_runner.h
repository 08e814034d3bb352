// The script runner behind `tallwick --script`: a desktop whose person is a script. Each script
// line is one action of a person; every message box, dialog, caption change, sound and opened
// file goes to the transcript. The language is described in docs/scripting.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "win/desktop.h"

namespace tw::headless {

struct ScriptSetup {
  // Starts the program: creates and shows its main window (false: the program ends at once).
  // It runs with the runner's desktop in force, so a message box at start-up reads the script.
  std::function<bool()> start;
  std::optional<win::LocalTime> now;  // the clock's start; nullopt: the real local time
  // OpenUrl fails for every address but a file address, as on a desktop where no browser takes
  // the Internet shortcut.
  bool refuse_shortcut = false;
};

struct ScriptResult {
  int exit_code = 0;  // 0 only when the script ran to its end
  std::string error;  // what ended the run early, naming the script line
  // The text of the message box that was open when the script ended, if one was.
  std::string unanswered_message;
};

// Runs start-up and the script. At the end of the script a main window that is still open is
// closed as the system menu's Close closes it, so the program's exit work runs and is seen.
ScriptResult RunScript(std::istream& script, std::ostream& transcript, const ScriptSetup& setup);

}  // namespace tw::headless
