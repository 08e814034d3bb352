// Steps that every form of the Quillfen score-file view takes: the selection by code index, and
// opening the score file or saying that there is none.
#pragma once

#include <string_view>

#include "dos/dos_fs.h"
#include "text/short_text.h"

namespace tw {

// Viewed selection flags by code index, from the data-file selection flags through "Misc" "T" of
// the data file.
void SelectByCodeIndex(std::string_view data_file);

// Opens the viewed file, or the score*.mac beside it, and sets opened to the path read. Gives the
// DOS error of the last try when neither opens.
int OpenScoreFile(const Text& viewed_file, dos::TextFileReader& reader, Text& opened);

// No score file could be opened (error): "I can't read the files!" unless it is simply missing, "No
// SCORE file" in the students caption and as the result message (a mode-switch marker stays), the
// exercises caption emptied.
void SayNoScoreFile(int error);

}  // namespace tw
