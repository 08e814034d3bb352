// The main window's command table: command numbers (menu items, accelerators and controls share
// one numbering) and the function that carries out each.
#pragma once

namespace tw {

enum class CommandOutcome {
  kDefault,     // go on with default processing
  kReturnZero,  // the message returns 0 at once
};

// Runs the handler of command with the notification code of its WM_COMMAND; commands without a
// handler do nothing.
CommandOutcome RunCommand(int command, int notification);

// The text of "&About...".
const char* AboutText();

}  // namespace tw
