/*
 * Finds a shipped file and copies it to a DOS path. PlaceShippedFile refuses the empty path that
 * ShippedFilePath gives for a missing file, so the result can be passed on unchecked.
 */
#include "install/shipped_files.h"

#include <filesystem>
#include <system_error>

#include "dos/dos_fs.h"
#include "install/installed_docs.h"

namespace tw {

std::string ShippedFilePath(std::string_view name) {
  const std::filesystem::path folder = RunningProgramFolder();
  if (folder.empty()) return {};
  // Order matters: a file beside the program wins over the installed one.
  for (const std::filesystem::path& candidate :
       {folder / name, folder / ".." / "share" / "tallwick" / name}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec))
      return std::filesystem::weakly_canonical(candidate, ec).string();
  }
  return {};
}

bool PlaceShippedFile(const std::string& shipped, std::string_view destination) {
  const std::string target = dos::ToHost(destination);
  if (shipped.empty() || target.empty()) return false;
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link counts as present.
  if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return false;
  return std::filesystem::copy_file(shipped, target, std::filesystem::copy_options::skip_existing,
                                    ec) &&
         !ec;
}

}  // namespace tw
