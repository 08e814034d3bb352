// DOS paths: parsing against the current directory, folding, and the way to and from host paths.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "dos/dos_internal.h"

namespace tw::dos {

using internal::DosPath;

namespace {

// Built on first use at the root of kDriveC. Callers get a reference, so the assignment in
// SetCurrentDirectory changes what every later relative path resolves against.
DosPath& Current() {
  static DosPath current{internal::kDriveC, {}};
  return current;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Folds the components of rest onto path; ".." stops at the root of the drive.
void Append(DosPath& path, std::string_view rest) {
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view part = rest.substr(0, end);
    // Takes the separator along with the part, so a leading or doubled separator yields an empty
    // part, which the next line skips.
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!path.parts.empty()) path.parts.pop_back();
      continue;
    }
    path.parts.emplace_back(part);
  }
}

}  // namespace

namespace internal {

// The result holds no empty, "." or ".." parts. With C:\A\B current, "..\X" gives C:\A\X, "\X"
// gives C:\X and "D:X" gives D:\X.
std::optional<DosPath> ParseDosPath(std::string_view dos_path) {
  // A host call reads its name only up to the first NUL, so such a path would reach a different
  // file than the one spelled here.
  if (dos_path.find('\0') != std::string_view::npos) return std::nullopt;
  DosPath path;
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    path.drive = internal::DriveIndexOf(dos_path[0]);
    if (path.drive < 0) return std::nullopt;
    dos_path.remove_prefix(2);  // "X:name" counts from the root of X: as well
  } else if (!dos_path.empty() && IsSeparator(dos_path[0])) {
    path.drive = Current().drive;
  } else {
    path = Current();
  }
  Append(path, dos_path);
  return path;
}

// A drive's root keeps its backslash, as in "C:\", while a deeper path ends without one: "C:\A\B".
std::string FormatDosPath(const DosPath& path) {
  std::string out;
  out += static_cast<char>('A' + path.drive);
  out += ":\\";
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += path.parts[i];
  }
  return out;
}

// Walks down from the drive's folder, taking at each level the name FindEntry gives for the part.
// From the first part that is not found, the rest keep the caller's spelling, so a file still to
// be made gets a path too. Empty means an unmapped drive or a refused link.
std::string HostPathOf(const DosPath& path) {
  const std::string* folder = DriveFolder(path.drive);
  if (folder == nullptr) return {};
  std::string host = *folder;
  std::string deepest_existing = host;
  bool exists = true;
  for (const std::string& part : path.parts) {
    std::optional<std::string> entry;
    if (exists) entry = FindEntry(host, part);
    exists = entry.has_value();
    host = JoinHost(host, exists ? *entry : part);
    if (exists) deepest_existing = host;
  }
  // A student disk is outside input: a link on it must not lead the program to files elsewhere.
  if (GetDriveType(path.drive) == kDriveRemovable && !StaysInside(*folder, deepest_existing))
    return {};
  return host;
}

void ResetCurrentDirectory() { Current() = DosPath{kDriveC, {}}; }

}  // namespace internal

std::string ToHost(std::string_view dos_path) {
  const std::optional<DosPath> path = internal::ParseDosPath(dos_path);
  return path ? internal::HostPathOf(*path) : std::string();
}

// Like ToHost, but when the last component is a link, the result is what the link leads to. On a
// removable drive the path is returned with that link unfollowed.
std::string ToHostFile(std::string_view dos_path) {
  const std::optional<DosPath> path = internal::ParseDosPath(dos_path);
  if (!path) return {};
  std::string host = internal::HostPathOf(*path);
  if (host.empty() || GetDriveType(path->drive) == kDriveRemovable) return host;
  // A chain of links ends at the file; one that loops gives up where it stands, and the write
  // then replaces that link.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    // st_size is the length of the link's target, though some file systems report 0, hence the
    // fallback. The extra byte exposes a cut-off read: for a length of 10 the buffer has 11, and a
    // result of 11 may be incomplete, so the loop stops.
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
    const ssize_t n = readlink(host.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
    target.resize(static_cast<std::size_t>(n));
    // A relative target counts from the link's own folder: /a/b/link to ../c becomes /a/b/../c,
    // and /link to c becomes /c. The ".." is left for the system to resolve.
    if (target.front() != '/') {
      const std::size_t slash = host.rfind('/');
      target = host.substr(0, slash == 0 ? 1 : slash) + (slash == 0 ? "" : "/") + target;
    }
    host = std::move(target);
  }
  return host;
}

// Unlike ToHostFile, this resolves links in the folders of the path as well, and gives the answer
// in DOS form.
std::string ReachedPath(std::string_view dos_path) {
  const std::string host = ToHostFile(dos_path);
  if (host.empty()) return host;
  char resolved[PATH_MAX];
  if (realpath(host.c_str(), resolved) != nullptr) return ToDos(resolved);
  // A name that does not exist yet: its folder is resolved, the name stays.
  const std::size_t slash = host.rfind('/');
  // For a file directly under the root, the part before the slash is empty, so "/" has to be named
  // outright.
  const std::string folder = slash == 0 ? "/" : host.substr(0, slash);
  if (realpath(folder.c_str(), resolved) == nullptr) return ToDos(host);
  return ToDos(internal::JoinHost(resolved, std::string_view(host).substr(slash + 1)));
}

// Goes through ToHost because ToHostFile would already have followed the link, and uses lstat to
// look at the link itself.
bool IsSymbolicLink(std::string_view dos_path) {
  const std::string host = ToHost(dos_path);
  struct stat st;
  return !host.empty() && lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string FullDosPath(std::string_view dos_path) {
  const std::optional<DosPath> path = internal::ParseDosPath(dos_path);
  return path ? internal::FormatDosPath(*path) : std::string();
}

bool IsNativePath(std::string_view path) {
  return path.starts_with("/") || path == "~" || path.starts_with("~/");
}

// The mapped folder deepest in the tree wins: with drives on /home/ann and /home/ann/disk, the
// file /home/ann/disk/X becomes \X on the second. A path under no mapped folder comes back
// unchanged.
std::string ToDos(std::string_view native_path) {
  if (!IsNativePath(native_path) || native_path.find('\0') != std::string_view::npos)
    return std::string(native_path);
  const std::string host = internal::AbsoluteHostPath(native_path);
  int best = -1;
  std::size_t best_length = 0;
  for (const auto& [drive, folder] : internal::MappedDrives()) {
    // The slash test keeps /home/annex out of /home/ann. The folder "/" needs its own case, since
    // the character after it is already the first letter of a name.
    const bool inside = folder == "/" || host == folder ||
                        (host.starts_with(folder) && host[folder.size()] == '/');
    if (inside && (best < 0 || folder.size() > best_length)) {
      best = drive;
      best_length = folder.size();
    }
  }
  if (best < 0) return std::string(native_path);
  DosPath path{best, {}};
  if (best_length < host.size()) Append(path, std::string_view(host).substr(best_length));
  return internal::FormatDosPath(path);
}

std::string CurrentDirectory() { return internal::FormatDosPath(Current()); }

int CurrentDrive() { return Current().drive; }

// The current directory is assigned only after every check has passed, so a failed call leaves it
// as it was.
bool SetCurrentDirectory(std::string_view dos_path) {
  const std::optional<DosPath> path = internal::ParseDosPath(dos_path);
  if (!path) return false;
  const std::string host = internal::HostPathOf(*path);
  if (host.empty() || !internal::IsHostDirectory(host)) return false;
  Current() = *path;
  return true;
}

}  // namespace tw::dos
