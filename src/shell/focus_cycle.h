// Tab and Shift+Tab in the main window (kFocusForwardCommand, kFocusBackCommand): the focus goes
// round the two boxes and the two lists only.
#pragma once

namespace tw {

// The control that gets the focus after focused_id: forward for Tab, backward for Shift+Tab.
int NextFocus(int focused_id, bool forward);

// Moves the main window's focus one step.
void CycleFocus(bool forward);

}  // namespace tw
