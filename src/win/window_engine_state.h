// The window engine's own state, shared by its source files (windows, queue, timers, drops).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win/window_engine.h"

namespace tw::win::detail {

struct Timer {
  Hwnd hwnd;
  int id;
  unsigned period_ms;
  std::int64_t due_ms;
};

struct EngineState {
  std::map<Hwnd, std::unique_ptr<Window>> windows;  // map: pointers stay valid as windows come
  Hwnd next_handle = 1;
  std::deque<Message> queue;
  bool quit_posted = false;
  int quit_code = 0;
  std::vector<std::string> registered;  // index i is message kFirstRegisteredMessage + i
  std::vector<Timer> timers;
  std::map<WParam, std::vector<std::string>> drops;
  WParam next_drop = 1;
};

EngineState& Engine();

// Drops queued WM_TIMER messages of one timer (or of every timer of hwnd when id is -1).
void ForgetQueuedTimerMessages(Hwnd hwnd, int id);

}  // namespace tw::win::detail
