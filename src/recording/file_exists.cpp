#include "recording/file_exists.h"

#include "platform/dos_fs.h"

namespace tw {

bool FileExists(std::string_view dos_path) {
  if (dos_path.empty() || dos_path.find_first_of("*?") != std::string_view::npos) return false;
  dos::DirSearch search;
  dos::FoundFile found;
  return search.First(dos_path, dos::kReadOnly | dos::kArchive, found) == dos::kOk;
}

}  // namespace tw
