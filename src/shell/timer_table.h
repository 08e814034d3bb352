// The main window's timer table: WM_TIMER's timer id and the function that does its work, as the
// command table does for commands.
#pragma once

namespace tw {

// Runs the handler of a timer's tick; timers without a handler do nothing. The window's default
// processing follows either way.
void RunTimer(int timer_id);

}  // namespace tw
