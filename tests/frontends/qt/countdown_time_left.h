// Puts a running oral countdown at a chosen time left, as the clock would have brought it there:
// the end time is set that far ahead of now and the next tick comes.
#pragma once

#include <string>

#include "resources/ids.h"
#include "timer/countdown.h"
#include "timer/oral_timer_state.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw::testing {

// True once the main window's caption tells exactly that time left ("9:30 left for the oral
// exam"); a second that turns between setting the end and the tick is tried again.
inline bool ShowTimeLeft(win::Hwnd main, int seconds) {
  const std::string wanted = CountdownText(seconds).str() + " left for the oral exam";
  for (int attempt = 0; attempt < 5; ++attempt) {
    const win::LocalTime t = win::Services().Now();
    OralTimer().end_time = t.hour * 3600 + t.minute * 60 + t.second + seconds;
    win::SendMessage(main, win::WM_TIMER, kOralTimer);
    if (win::GetWindow(main)->caption == wanted) return true;
  }
  return false;
}

}  // namespace tw::testing
