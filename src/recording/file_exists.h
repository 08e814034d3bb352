#pragma once

#include <string_view>

namespace tw {

// True when a directory search for exactly this path finds a plain, read-only or archive file;
// hidden and system files and folders do not count.
bool FileExists(std::string_view dos_path);

}  // namespace tw
