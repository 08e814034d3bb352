// The search of an inserted disk for the current tutor's score files.
#pragma once

#include "text/short_text.h"

namespace tw {

// Searches folder (a path without a trailing "\", such as "E:") and its subfolders, depth first
// in directory order, and records every folder that holds the mode's score file by sending the
// main window the Record command. Links and hidden folders are passed over, and so is a folder
// whose path a short text or the student-disk box could not hold whole. A recording whose scores
// could not be saved in the data file, or whose boxes were refused, ends the whole drive search
// and switches Autorecord off.
void SearchFolder(const Text& folder);

}  // namespace tw
