// The oral countdown's program-wide fields.
#pragma once

#include <cstdint>

namespace tw {

struct OralTimerState {
  // OralTimerRunning: a countdown is wanted or runs. Set by kBeginOralTimerCommand and by Record
  // when "Orals" is on; cleared by StopOralTimer and when the time is up.
  bool running = false;
  // OralEndTime: the end in seconds since midnight, counted on from the start without wrapping at
  // 86400, so a countdown across midnight still ends on time; 0 fixes it at the next tick.
  std::int32_t end_time = 0;
  // ScreenSaverWasActive: the screen saver's state before this countdown held it off.
  bool screen_saver_was_active = false;
  // The running countdown holds the screen saver off: one hold per countdown, however often it
  // is restarted, given back when it ends.
  bool holds_screen_saver = false;
  // The seconds left at the last tick (0 before the first of a start), to tell assistive
  // technology the times it passed.
  int last_left = 0;
};

OralTimerState& OralTimer();
// Back to the start-up state (tests between cases).
void ResetOralTimerState();

}  // namespace tw
