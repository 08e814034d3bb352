/*
 * Answers through a directory search limited to read-only and archive attributes, refusing empty
 * paths and wildcards first; FileExists merely discards the entry found.
 */
#include "dos/dos_plain_file.h"

namespace tw::dos {

bool FindPlainFile(std::string_view dos_path, FoundFile& found) {
  if (dos_path.empty() || dos_path.find_first_of("*?") != std::string_view::npos) return false;
  DirSearch search;
  return search.First(dos_path, kReadOnly | kArchive, found) == kOk;
}

bool FileExists(std::string_view dos_path) {
  FoundFile found;
  return FindPlainFile(dos_path, found);
}

}  // namespace tw::dos
