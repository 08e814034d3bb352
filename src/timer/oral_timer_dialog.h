// The dialog "O" that sets the oral exam timer: the minutes of a countdown, the WAV file of its
// alarm, and whether Record starts it by itself.
#pragma once

#include "win/window_messages.h"

namespace tw {

// Runs the dialog over the main window; afterwards, however it was closed, writes "Oral sound
// file", "Oral time" and "Orals".
void EditOralTimer();

bool OralTimerDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam l);

}  // namespace tw
