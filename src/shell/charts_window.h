// The charts window as the main window drives it: the File menu opens it, and while it is open it
// follows the view.
#pragma once

namespace tw {

// Opens the charts window on the view, or raises it, showing the view as it is now.
void OpenChartsOfTheView();

// Run once a message of the main window has been handled to its end (not inside another one):
// an open charts window shows the view again when the view, the mode or the expected level or
// percent changed since it was last shown.
void ChartsFollowTheView();

}  // namespace tw
