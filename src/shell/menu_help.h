// The menu help line: while the teacher moves through the menu bar, the main window's caption
// shows one line of help for the highlighted entry and returns to the status caption when the
// menu closes. The same handler brings the option items' check marks up to date.
#pragma once

#include "text/short_text.h"

namespace tw {

// WM_MENUSELECT: item is a command id or a pop-up's handle, flags the menu flags.
void ShowMenuHelp(unsigned item, unsigned flags);

// The help line for a highlighted entry (what ShowMenuHelp puts into the caption).
Text MenuHelpLine(unsigned item, unsigned flags);

// The check marks of the mode, option, expected-level and expected-percent items.
void RefreshMenuChecks();

}  // namespace tw
