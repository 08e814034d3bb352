// Host-side path helpers of the DOS file namespace: absolute forms, joining, and the
// case-insensitive lookup of one name in a folder.
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "dos/dos_internal.h"
#include "text/ascii_case.h"

namespace tw::dos::internal {

namespace {

std::string HomeOfUser() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return "/";
}

std::string WorkingDirectory() {
  std::vector<char> buf(4096);
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return "/";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

}  // namespace

std::string AbsoluteHostPath(std::string_view path) {
  std::string full;
  if (path == "~" || path.starts_with("~/")) {
    full = HomeOfUser();
    full += '/';
    full += path.substr(1);
  } else if (path.starts_with("/")) {
    full = path;
  } else {
    full = WorkingDirectory();
    full += '/';
    full += path;
  }
  std::vector<std::string_view> parts;
  std::string_view rest = full;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (std::string_view part : parts) {
    out += '/';
    out += part;
  }
  return out.empty() ? "/" : out;
}

std::string JoinHost(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (out.empty() || out.back() != '/') out += '/';
  out += name;
  return out;
}

bool IsHostDirectory(const std::string& host_path) {
  struct stat st;
  return stat(host_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FindEntry(const std::string& host_dir, std::string_view name,
                                     std::optional<struct stat>* exact_status) {
  const std::string exact = JoinHost(host_dir, name);
  struct stat st;
  if (exact_status) exact_status->reset();
  if (lstat(exact.c_str(), &st) == 0) {
    if (exact_status) *exact_status = st;
    return std::string(name);
  }
  if (KeptFolder* kept = KeptFolderOf(host_dir)) return kept->Find(name);

  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(host_dir.c_str()), closedir);
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (!EqualsIgnoreAsciiCase(candidate, name)) continue;
    if (!best || candidate < *best) best = std::string(candidate);
  }
  return best;
}

namespace {

// True when every component of host_path below folder is no link, so that host_path lies in
// folder however folder itself is reached; false when one is a link or cannot be looked at.
bool NoLinkBelow(const std::string& folder, const std::string& host_path) {
  const std::size_t start = folder == "/" ? 1 : folder.size() + 1;
  if (host_path.size() < start || host_path.compare(0, folder.size(), folder) != 0 ||
      (folder != "/" && host_path[folder.size()] != '/'))
    return false;
  for (std::size_t end = start; end <= host_path.size(); ++end) {
    if (end < host_path.size() && host_path[end] != '/') continue;
    struct stat st;
    if (lstat(host_path.substr(0, end).c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  }
  return true;
}

}  // namespace

bool StaysInside(const std::string& folder, const std::string& host_path) {
  // The folder itself and what lies below it through no link stay inside without resolving
  // every component of both paths.
  if (host_path == folder || NoLinkBelow(folder, host_path)) return true;
  char resolved_folder[PATH_MAX];
  char resolved_path[PATH_MAX];
  // No disk in the drive: nothing under it exists, so nothing can lead out of it.
  if (realpath(folder.c_str(), resolved_folder) == nullptr) return true;
  if (realpath(host_path.c_str(), resolved_path) == nullptr) return false;
  const std::string_view inside(resolved_path), root(resolved_folder);
  if (root == "/") return true;
  return inside == root || (inside.starts_with(root) && inside[root.size()] == '/');
}

}  // namespace tw::dos::internal
