// Conversion of an old Quillfen data file (".TH", plain text) into a new data file in the program
// folder. The old file is left as it was.
#pragma once

#include <string_view>

#include "text/short_text.h"

namespace tw {

// old_name is upper-cased and ends in ".TH"; without a drive or folder it is looked for in the
// current directory. Returns the new file's name without drive or folder, ending in ".QFO", or
// the empty text when nothing was converted.
Text ConvertOldDataFile(std::string_view old_name);

}  // namespace tw
