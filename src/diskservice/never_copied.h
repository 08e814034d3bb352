// The files a disk update never copies: the tutors' per-student name and score files of both
// modes, a file named TEMP, the temporary web files, and links and program-information files.
#pragma once

#include <string_view>

namespace tw {

// name is a file name without folder; letter case does not matter.
bool IsNeverCopied(std::string_view name);

}  // namespace tw
