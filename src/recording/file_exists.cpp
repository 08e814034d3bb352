/*
 * Answers by directory search rather than by opening the file; wildcards are refused first, since
 * a pattern could match some other file.
 */
#include "recording/file_exists.h"

namespace tw {

bool FindPlainFile(std::string_view dos_path, dos::FoundFile& found) {
  if (dos_path.empty() || dos_path.find_first_of("*?") != std::string_view::npos) return false;
  dos::DirSearch search;
  return search.First(dos_path, dos::kReadOnly | dos::kArchive, found) == dos::kOk;
}

bool FileExists(std::string_view dos_path) {
  dos::FoundFile found;
  return FindPlainFile(dos_path, found);
}

}  // namespace tw
