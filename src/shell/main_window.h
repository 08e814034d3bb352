// The main window's procedure: every menu item, accelerator and control notification arrives here
// as a command and is handed to the function that does the work.
#pragma once

#include "platform/window_messages.h"

namespace tw {

win::LResult MainWindowProc(win::Hwnd hwnd, unsigned msg, win::WParam w, win::LParam l);

// The main window's timers.
inline constexpr int kOralTimer = 1;        // 1000 ms, while an oral countdown runs
inline constexpr int kAutorecordTimer = 2;  // 500 ms, for the window's whole life

}  // namespace tw
