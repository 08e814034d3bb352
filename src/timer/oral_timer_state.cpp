/*
 * Keeps the one countdown state that OralTimer hands out by reference.
 */
#include "timer/oral_timer_state.h"

namespace tw {

namespace {
OralTimerState g_oral_timer;
}

OralTimerState& OralTimer() { return g_oral_timer; }

void ResetOralTimerState() { g_oral_timer = OralTimerState(); }

}  // namespace tw
