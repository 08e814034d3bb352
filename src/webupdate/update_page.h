// The Help menu's "Update this program from the Web": opens the program's download page in the
// user's browser, through an Internet shortcut or, when the desktop cannot open that, through a
// forwarding page. Both files are written into the program folder.
#pragma once

namespace tw {

// The update page address, a build setting (TALLWICK_UPDATE_PAGE).
const char* UpdatePageAddress();

void OpenUpdatePage();

// The shortcut is tried again (start-up, and tests between cases).
void ResetUpdatePageState();

}  // namespace tw
