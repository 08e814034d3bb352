// The two boxes that say what the program works on: the student-disk box and the data-file box.
// Listing the data files of the mode, checking both boxes before any rebuild of the
// lists, and taking a data file or a student-disk folder from Browse, a drop or the command line.
#pragma once

#include <string_view>

#include "win/window_messages.h"

namespace tw {

// Refills the data-file box's list when the data-file name changed since the last listing, and
// puts the (lower-cased) name into the box.
void ListDataFiles();

// Validates both boxes and settles the data-file name and the mode; true when both hold usable
// values. May send kDataFileRadio, whose view of the data file checks the boxes again, before it
// returns.
bool CheckBoxes();

// kBrowseCommand: the open-file dialog for the mode's score file; the chosen file's folder goes into
// the student-disk box.
void BrowseForScores();

// WM_DROPFILES: takes the first dropped file as a data file.
void AcceptDroppedFile(win::WParam drop);

// A path from outside the window (a dropped file, the command line): true when it named a data
// file (.SCO, .QFO) or an old data file (.TH), which then becomes the data-file name with its
// extension, and the mode follows it. Resets the exercise view either way.
bool TakeDataFileName(std::string_view path);

// The data-file name now held was given from outside the box (the settings, a file the system
// named): the folder of its file may hold dots, as long as it stays the name in the box.
void NoteDataFileFromOutside();

}  // namespace tw
