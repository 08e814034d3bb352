// The watching of the removable drives.
#pragma once

namespace tw {

// Looks at the removable drives (drive A only at every other poll) and searches the one drive that
// changed from empty to filled, if any; the text of check box 500 names the filled drives.
void AutorecordPoll();

// Closes the system's pop-ups that a disk change can bring up over the program.
void ClosePopup();

}  // namespace tw
