// The main window's procedure: every menu item, accelerator and control notification arrives here
// as a command and is handed to the function that does the work.
#pragma once

#include "resources/ids.h"
#include "win/window_messages.h"

namespace tw {

win::LResult MainWindowProc(win::Hwnd hwnd, unsigned msg, win::WParam w, win::LParam l);

}  // namespace tw
