// Whether a DOS path names a plain file: what the recording and the old-file conversion ask
// before they read, copy or name a file.
#pragma once

#include <string_view>

#include "dos/dos_fs.h"

namespace tw::dos {

// A directory search for exactly this path (no wildcards) that finds only a plain, read-only or
// archive file, hidden and system files and folders not counting; found gets its entry. False
// when there is no such file.
bool FindPlainFile(std::string_view dos_path, FoundFile& found);

// The same when only the answer matters.
bool FileExists(std::string_view dos_path);

}  // namespace tw::dos
