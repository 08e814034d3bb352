#include "ini/ini_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "ini/ini_test_hooks.h"
#include "ini/temporary_names.h"

namespace tw::ini {
namespace {

WriteStep g_failing_step = WriteStep::kNone;
int g_failing_error = 0;
std::string g_failing_path;     // "" for any file
std::string g_writing_path;     // the file being written now
std::string g_unreadable_path;  // a test's file that reads as if this process may not read it
bool g_clock_in_stamp_tick = false;
WriteFailure g_last_failure;

// False, with the failure noted: errno's for kSystem.
bool Failed(WriteFault fault) {
  NoteWriteFailure(fault, fault == WriteFault::kSystem ? errno : 0);
  return false;
}

// False, with the failure noted, for a write that cannot even begin.
bool Writable(const std::string& path, std::string_view bytes) {
  g_last_failure = {};
  if (path.empty()) {
    errno = ENOENT;  // a path of no drive
    return Failed(WriteFault::kSystem);
  }
  if (static_cast<std::int64_t>(bytes.size()) > kMaxIniFileBytes)
    return Failed(WriteFault::kTooLarge);
  return true;
}

bool FaultArmed(WriteStep step) {
  return g_failing_step == step && (g_failing_path.empty() || g_failing_path == g_writing_path);
}

// True (with errno set) when a test asked this step of the next write to fail.
bool InjectedFault(WriteStep step) {
  if (!FaultArmed(step)) return false;
  g_failing_step = WriteStep::kNone;
  errno = g_failing_error;
  return true;
}

// A later change keeps the same modification time only within the same timestamp tick, so the
// identity is trusted once the clock has passed that tick. Times without a fraction of a second
// come from file systems with whole-second (FAT: two-second) stamps, which need a wider margin.
// A time well ahead of the clock cannot be given by a write made now, so it is trusted too.
bool Settled(const struct stat& st) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  const timespec m = st.st_mtim;
  if (g_clock_in_stamp_tick && now.tv_sec - m.tv_sec <= 1 && m.tv_sec - now.tv_sec <= 1) now = m;
  if (m.tv_sec - now.tv_sec >= 3) return true;
  if (m.tv_nsec == 0) return now.tv_sec >= m.tv_sec + 2;
  return now.tv_sec > m.tv_sec || (now.tv_sec == m.tv_sec && now.tv_nsec > m.tv_nsec);
}

FileIdentity IdentityOf(const struct stat& st) {
  FileIdentity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.mtime_sec = st.st_mtim.tv_sec;
  id.mtime_nsec = st.st_mtim.tv_nsec;
  id.settled = Settled(st);
  return id;
}

FileState StateOfOpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? FileState::kMissing : FileState::kUnreadable;
}

bool ReadSome(int fd, char* into, std::size_t count, std::size_t& got) {
  for (;;) {
    const ssize_t n = read(fd, into, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    got = static_cast<std::size_t>(n);
    return true;
  }
}

// Reads into a buffer of the expected size, so that a large file is held once, not copied.
bool ReadAll(int fd, std::string& bytes, std::int64_t expected) {
  bytes.assign(static_cast<std::size_t>(expected), '\0');
  std::size_t filled = 0;
  std::size_t got = 0;
  while (filled < bytes.size()) {
    if (!ReadSome(fd, bytes.data() + filled, bytes.size() - filled, got)) return false;
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  char more[65536];  // the file grew while being read
  for (;;) {
    if (!ReadSome(fd, more, sizeof more, got)) return false;
    if (got == 0) return true;
    if (static_cast<std::int64_t>(bytes.size() + got) > kMaxIniFileBytes) return false;
    bytes.append(more, got);
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  const std::size_t stop_at = FaultArmed(WriteStep::kWrite) ? bytes.size() / 2 : bytes.size();
  while (done < stop_at) {
    const ssize_t put = write(fd, bytes.data() + done, stop_at - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return !InjectedFault(WriteStep::kWrite);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Removes what killed writes of this host left in folder, at each write: a scan of a folder costs
// less than the flush that follows, and a folder that was emptied and made again, or the next disk
// in the same drive, is looked at as well. Another host may be writing into a shared folder, so
// its files are left alone. This process writes one file at a time, so its own temporary files are
// all left-overs of an earlier process that had the same id.
int CreateTempBeside(const std::string& folder, std::string& temp_path, unsigned permissions) {
  if (InjectedFault(WriteStep::kCreate)) return -1;
  temporary::RemoveLeftOvers(folder, temporary::Kind::kWholeFile);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = folder + "/" + temporary::NewName(temporary::Kind::kWholeFile);
    const int fd = open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // makes the rename last; a failure here cannot undo it
  close(fd);
}

// Writes bytes to a new temporary file in folder and flushes it; mode_of, when given, lends it
// its permissions, else it gets permissions less the umask. False (with nothing left behind) on
// any failure.
bool WriteTemp(const std::string& folder, std::string_view bytes, const struct stat* mode_of,
               unsigned permissions, std::string& temp_path, struct stat& written) {
  // Never wider than the permissions, even for the moment before a replaced file's are copied.
  const int fd = CreateTempBeside(folder, temp_path, mode_of ? 0600 : permissions & 0777);
  if (fd < 0) return false;
  if (mode_of) fchmod(fd, mode_of->st_mode & 07777);
  bool ok = WriteAll(fd, bytes) && !InjectedFault(WriteStep::kFlush) && fsync(fd) == 0 &&
            fstat(fd, &written) == 0;
  ok = close(fd) == 0 && ok && !InjectedFault(WriteStep::kClose);
  if (!ok) {
    const int error = errno;
    unlink(temp_path.c_str());
    errno = error;
  }
  return ok;
}

}  // namespace

const WriteFailure& LastWriteFailure() { return g_last_failure; }

void NoteWriteFailure(WriteFault fault, int error) { g_last_failure = {fault, error}; }

unsigned CopyPermissions(const std::string& path) {
  struct stat st{};
  const unsigned shared = path.empty() || stat(path.c_str(), &st) != 0 ? 0 : st.st_mode & 0066;
  return 0600 | shared;
}

void KeepClockInStampTickForTests(bool on) { g_clock_in_stamp_tick = on; }

void FailNextWriteForTests(WriteStep step, int error, const std::string& host_path) {
  g_failing_step = step;
  g_failing_error = error;
  g_failing_path = host_path;
}

void MakeUnreadableForTests(const std::string& host_path) { g_unreadable_path = host_path; }

std::string TempFileNameForTests(int pid, int counter) {
  return temporary::NameForTests(temporary::Kind::kWholeFile, pid, counter);
}

FileState StatFile(const std::string& path, FileIdentity& identity) {
  struct stat st{};
  if (path.empty()) return FileState::kUnreadable;
  if (stat(path.c_str(), &st) != 0) return StateOfOpenError(errno);
  if (!g_unreadable_path.empty() && path == g_unreadable_path) return FileState::kUnreadable;
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxIniFileBytes) return FileState::kUnreadable;
  identity = IdentityOf(st);
  return FileState::kPresent;
}

FileState LoadFile(const std::string& path, std::string& bytes, FileIdentity& identity) {
  bytes.clear();
  if (path.empty()) return FileState::kUnreadable;
  if (!g_unreadable_path.empty() && path == g_unreadable_path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 ? FileState::kUnreadable : StateOfOpenError(errno);
  }
  // Not blocking, so that a pipe or a device in the file's place cannot stop the program.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return StateOfOpenError(errno);
  struct stat before{};
  struct stat after{};
  bool ok = fstat(fd, &before) == 0 && S_ISREG(before.st_mode) &&
            before.st_size <= kMaxIniFileBytes && ReadAll(fd, bytes, before.st_size) &&
            fstat(fd, &after) == 0;
  close(fd);
  if (!ok) {
    bytes.clear();
    bytes.shrink_to_fit();
    return FileState::kUnreadable;
  }
  identity = IdentityOf(after);
  if (!(IdentityOf(before) == identity)) identity.settled = false;  // changed while being read
  return FileState::kPresent;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, FileIdentity& identity,
                         unsigned new_file_permissions) {
  if (!Writable(path, bytes)) return false;
  g_writing_path = path;
  const std::string folder = FolderOf(path);
  // The rename replaces whatever entry path names, and a symbolic link is such an entry: it gives
  // way to a regular file, and what it pointed to (perhaps outside the disk) is never written.
  struct stat old{};
  const bool replacing = lstat(path.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
  // A file without write permission is read-only, as DOS has it, even for root.
  if (replacing && !S_ISREG(old.st_mode)) return Failed(WriteFault::kNotAFile);
  if (replacing && (old.st_mode & S_IWUSR) == 0) return Failed(WriteFault::kReadOnlyFile);

  std::string temp_path;
  struct stat written{};
  if (!WriteTemp(folder, bytes, replacing ? &old : nullptr, new_file_permissions, temp_path,
                 written))
    return Failed(WriteFault::kSystem);
  if (InjectedFault(WriteStep::kRename) || rename(temp_path.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temp_path.c_str());
    errno = error;
    return Failed(WriteFault::kSystem);
  }
  FlushFolder(folder);
  // The file renamed into place holds the bytes just written, with the inode, size and times
  // taken here, so it is trusted at once rather than read back when the next look falls in the
  // tick of its time. The one change missed is another writer's within that same tick that keeps
  // inode, size and times, such as an in-place write of as many bytes.
  identity = IdentityOf(written);
  identity.settled = true;
  return true;
}

bool WriteNewFileAtomically(const std::string& path, std::string_view bytes,
                            unsigned new_file_permissions) {
  if (!Writable(path, bytes)) return false;
  g_writing_path = path;
  const std::string folder = FolderOf(path);
  std::string temp_path;
  struct stat written{};
  if (!WriteTemp(folder, bytes, nullptr, new_file_permissions, temp_path, written))
    return Failed(WriteFault::kSystem);
  // A link fails where anything has the name already, so of two writers exactly one wins.
  bool ok = !InjectedFault(WriteStep::kRename) && link(temp_path.c_str(), path.c_str()) == 0;
  int error = errno;
  if (!ok && error != EEXIST) {
    // A file system without links: the name is taken only if nothing is there now.
    struct stat there{};
    if (lstat(path.c_str(), &there) == 0) {
      error = EEXIST;
    } else {
      ok = rename(temp_path.c_str(), path.c_str()) == 0;
      error = errno;
    }
  }
  unlink(temp_path.c_str());
  if (!ok) {
    errno = error;
    if (error != EEXIST) Failed(WriteFault::kSystem);
    return false;
  }
  FlushFolder(folder);
  return true;
}

}  // namespace tw::ini
