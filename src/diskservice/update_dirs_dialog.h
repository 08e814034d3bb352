// The dialog "N" that edits the two update directories, the folders of each tutor's current
// exercise files from which student disks are brought up to date.
#pragma once

#include "win/window_messages.h"

namespace tw {

// Runs the dialog over the main window; afterwards, however it was closed, writes both
// directories to the settings file.
void EditUpdateDirectories();

// The update directory of the mode in force: when it is empty, the teacher is told why one is
// needed and the dialog opens. True when the mode has one afterwards.
bool EnsureUpdateDirectory();

bool UpdateDirectoriesDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam l);

}  // namespace tw
