/*
 * Finds documentation relative to the running program file, not at a fixed path. ManualHostPath
 * joins the two steps, and an unknown program folder comes out as an empty path.
 */
#include "install/installed_docs.h"

#include <filesystem>
#include <system_error>

namespace tw {

std::string RunningProgramFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : program.parent_path().string();
}

std::string InstalledDocPath(const std::string& program_folder, std::string_view name) {
  if (program_folder.empty()) return {};
  const std::filesystem::path file =
      std::filesystem::path(program_folder) / ".." / "share" / "doc" / "tallwick" / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  // The file exists here, so ".." and symbolic links are resolved.
  return std::filesystem::weakly_canonical(file, ec).string();
}

std::string ManualHostPath() { return InstalledDocPath(RunningProgramFolder(), "manual.html"); }

}  // namespace tw
