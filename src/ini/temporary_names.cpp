/*
 * Builds the names of temporary files, and takes them apart again to delete those left behind.
 * NameOf writes a name and Owner parses it, both on the same Prefix, so a change of format must be
 * made in both or RemoveLeftOvers will no longer recognise the files.
 */
#include "ini/temporary_names.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace tw::temporary {

namespace {

constexpr std::string_view kProgram = ".tallwick-";
constexpr std::string_view kEnd = ".tmp";

// The host's name as it may stand in a file name on any disk: letters, digits, "." and "_";
// anything else becomes "_".
std::string HostTag() {
  char name[256] = {};
  // The last byte is kept out of the call, so the name ends in a NUL even when it is cut short.
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
  std::string tag(name);
  if (tag.size() > 32) tag.resize(32);
  for (char& c : tag) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_';
    // A "-" is replaced too, as it separates the fields: "pc-7" becomes "pc_7".
    if (!plain) c = '_';
  }
  return tag;
}

const std::string& Prefix(Kind kind) {
  static const std::string whole = std::string(kProgram) + HostTag() + "-";
  static const std::string copy = whole + "copy-";
  return kind == Kind::kCopy ? copy : whole;
}

std::string NameOf(Kind kind, long pid, unsigned long counter) {
  return Prefix(kind) + std::to_string(pid) + "-" + std::to_string(counter) + std::string(kEnd);
}

// The process id of one of this host's temporary names of kind (prefix, pid, "-", counter,
// ".tmp"), or 0 for any other name.
pid_t Owner(std::string_view name, Kind kind) {
  const std::string& prefix = Prefix(kind);
  if (!name.starts_with(prefix) || !name.ends_with(kEnd)) return 0;
  // The prefix ends in "-", which ".tmp" does not contain, so the two cannot overlap and this
  // length cannot wrap.
  name = name.substr(prefix.size(), name.size() - prefix.size() - kEnd.size());
  const std::size_t dash = name.find('-');
  // Nine digits at most keep the pid within 32 bits. "412-7" gives 412; the rest of a copy's name,
  // "copy-412-7", fails on its letters when whole files are asked for.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size() || dash > 9) return 0;
  pid_t pid = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i == dash) continue;
    if (name[i] < '0' || name[i] > '9') return 0;
    if (i < dash) pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// Signal 0 only probes. A process of another user fails with EPERM but is alive, so ESRCH alone
// means gone.
bool LeftBehind(pid_t pid) { return pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

std::string NewName(Kind kind) {
  static unsigned long counter = 0;
  return NameOf(kind, getpid(), ++counter);
}

bool IsTemporaryName(std::string_view name) {
  return name.size() > kProgram.size() + kEnd.size() && name.starts_with(kProgram) &&
         name.ends_with(kEnd);
}

std::vector<std::string> RemoveLeftOvers(const std::string& host_folder, Kind kind) {
  std::vector<std::string> removed;
  // The calls below may change errno, and the caller's value must survive the cleanup.
  const int saved_errno = errno;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(host_folder.c_str()), closedir);
  // A folder that cannot be opened leaves dir null, and the result is empty.
  while (const dirent* entry = dir ? readdir(dir.get()) : nullptr) {
    const pid_t pid = Owner(entry->d_name, kind);
    if (pid <= 0 || !LeftBehind(pid)) continue;
    const std::string path = host_folder + "/" + entry->d_name;
    struct stat left{};
    // lstat looks at a symbolic link itself, so the link is removed and its target stays.
    if (lstat(path.c_str(), &left) == 0 && !S_ISDIR(left.st_mode) && unlink(path.c_str()) == 0)
      removed.emplace_back(entry->d_name);
  }
  errno = saved_errno;
  return removed;
}

std::string NameForTests(Kind kind, int pid, int counter) {
  return NameOf(kind, pid, static_cast<unsigned long>(counter));
}

}  // namespace tw::temporary
