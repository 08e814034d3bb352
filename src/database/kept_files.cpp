/*
 * Decides whether an export may be written at a path. The path is tested both as given and as
 * dos::ReachedPath resolves it, first by extension and then against the places of the program's
 * own files. The kind found becomes the refusal's wording; none gives an empty string, which lets
 * the export go ahead.
 */
#include "database/kept_files.h"

#include "core/program_state.h"
#include "database/backup_names.h"
#include "dos/dos_fs.h"
#include "text/ascii_case.h"

namespace tw {

namespace {

constexpr const char* kDrivesFile = "C:\\drives.ini";

bool EndsWith(std::string_view path, std::string_view extension) {
  // The length is compared first, as the subtraction would wrap round for a path shorter than the
  // extension.
  return path.size() >= extension.size() &&
         EqualsIgnoreAsciiCase(path.substr(path.size() - extension.size()), extension);
}

bool IsDataFileName(std::string_view path) {
  return EndsWith(path, ".SCO") || EndsWith(path, ".QFO");
}

bool IsOldDataFileName(std::string_view path) { return EndsWith(path, ".TH"); }

bool SamePlace(const std::string& reached, std::string_view kept) {
  const std::string place = dos::ReachedPath(kept);
  // A kept path that resolves to nothing matches no file.
  return !place.empty() && EqualsIgnoreAsciiCase(reached, place);
}

bool Inside(const std::string& reached, std::string_view folder) {
  const std::string place = dos::ReachedPath(folder);
  // The backslash must follow the folder's name directly: C:\BAK holds C:\BAK\A.TXT but not
  // C:\BAKERY\A.TXT. The length test keeps that index in range and asks for at least one character
  // after the backslash.
  return !place.empty() && reached.size() > place.size() + 1 &&
         EqualsIgnoreAsciiCase(std::string_view(reached).substr(0, place.size()), place) &&
         reached[place.size()] == '\\';
}

// What the file at dos_path is to the program, or nullptr when it is none of its own.
const char* KeptKind(std::string_view dos_path) {
  const std::string reached = dos::ReachedPath(dos_path);
  // A name that looks like a data file is refused too when a link makes it lead elsewhere.
  if (IsDataFileName(dos_path) || IsDataFileName(reached)) return "a data file";
  if (IsOldDataFileName(dos_path) || IsOldDataFileName(reached)) return "an old data file";
  // The extension tests come before this, so a data file's name is refused even when the path
  // resolves to nothing; the tests below need a place to compare.
  if (reached.empty()) return nullptr;
  if (SamePlace(reached, State().settings_path.view())) return "the program's settings file";
  if (SamePlace(reached, kDrivesFile)) return "the program's list of drive letters";
  if (SamePlace(reached, kBackupFolder) || Inside(reached, kBackupFolder))
    return "a backup of a data file";
  return nullptr;
}

}  // namespace

std::string KeptFileRefusal(std::string_view dos_path) {
  const char* kind = KeptKind(dos_path);
  if (kind == nullptr) return "";
  return "I didn't write " + dos::FullDosPath(dos_path) + ": it is " + kind +
         ", and an export never goes over a file the program keeps. Please choose another name.";
}

}  // namespace tw
