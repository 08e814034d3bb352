// Autorecord: while it is on, the removable drives are watched, and every folder of an inserted
// disk that holds the current tutor's score file is recorded through the ordinary Record command.
#pragma once

namespace tw {

// Command 500: switches Autorecord on or off, shows it in check box 500 and on the status line,
// and forgets which drives were seen. Switched on, it polls at once.
void SwitchAutorecord();

// Timer 2: a poll, when Autorecord is on and no folder search is under way.
void AutorecordTick();

}  // namespace tw
