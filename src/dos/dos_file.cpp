// Files of the DOS namespace: open, create, read, write, delete, dates and folders, with DOS
// error codes. The read-only attribute is the owner's write permission, and it holds even for
// root, as it would on a DOS disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "dos/dos_internal.h"
#include "dos/dos_test_hooks.h"
#include "ini/ini_disk.h"
#include "ini/temporary_names.h"

namespace tw::dos {

namespace internal {

namespace {

// The root counts as its own parent: "/a/b" gives "/a", while "/a" gives "/", as does a path with
// no slash.
std::string ParentOf(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : host_path.substr(0, slash);
}

}  // namespace

// ENOENT alone cannot tell a missing file from a missing folder, which DOS reports differently, so
// the parent folder is looked up. With "/d/x", an existing "/d" gives kFileNotFound and a missing
// one kPathNotFound. Callers pass errno by value, so this lookup cannot change the error being
// translated.
int ErrorFromErrno(int error_number, const std::string& host_path) {
  switch (error_number) {
    case ENOENT:
      return IsHostDirectory(ParentOf(host_path)) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    default:  // EACCES, EISDIR, EPERM, EROFS, ETXTBSY, ...
      return kAccessDenied;
  }
}

// The date packs the years since 1980 above bit 9, the month above bit 5 and the day below; the
// time packs hours, minutes and half seconds. 15 March 2024, 13:45:31 local time, becomes 44<<9 |
// 3<<5 | 15 = 22639 and 13<<11 | 45<<5 | 15 = 28079, which reads back as 13:45:30.
void ToDosDateTime(std::time_t t, std::uint16_t& date, std::uint16_t& time) {
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr || tm.tm_year < 80) {
    date = (1 << 5) | 1;  // 1 January 1980, the first day DOS can hold
    time = 0;
    return;
  }
  // Seven bits of year end at 1980 + 127 = 2107, which is tm_year 207. Later times are held at 31
  // December 2107, 23:59:58 instead of wrapping round to an early year.
  if (tm.tm_year > 207) {
    date = (127 << 9) | (12 << 5) | 31;
    time = (23 << 11) | (59 << 5) | 29;
    return;
  }
  date = static_cast<std::uint16_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  time = static_cast<std::uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
}

std::optional<std::time_t> FromDosDateTime(std::uint16_t date, std::uint16_t time) {
  std::tm tm{};
  tm.tm_year = 80 + (date >> 9);
  tm.tm_mon = ((date >> 5) & 15) - 1;
  tm.tm_mday = date & 31;
  tm.tm_hour = time >> 11;
  tm.tm_min = (time >> 5) & 63;
  // The five bits can hold up to 31, that is 62 seconds, so the range check below is needed for
  // the seconds too.
  tm.tm_sec = (time & 31) * 2;
  // A negative value lets mktime work out whether summer time applied on that date.
  tm.tm_isdst = -1;
  if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 59)
    return std::nullopt;
  // mktime rewrites tm when the day does not exist: 30 February 2023 comes back as 2 March.
  // Comparing the month and day with the values kept here reveals that.
  const int month = tm.tm_mon, day = tm.tm_mday;
  const std::time_t t = mktime(&tm);
  if (t == static_cast<std::time_t>(-1) || tm.tm_mon != month || tm.tm_mday != day)
    return std::nullopt;  // 30 February and the like
  return t;
}

}  // namespace internal

namespace {

bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

std::int64_t g_reads_left = -1;   // bytes until reads fail; negative: they never do
std::int64_t g_writes_left = -1;  // bytes until writes stop; negative: they never do
bool g_fail_flushes = false;
int g_flushes_before_failure = -1;  // negative: none fails
int g_flush_count = 0;

// Takes the result of an fsync that has already run and lets the test hooks turn it into a
// failure. With FailOneFlushAfterForTests(2), two good flushes count 2 down to 0, the third
// reports failure and resets the counter to -1, and later ones succeed again. Only successful
// flushes are counted.
bool Flushed(int result) {
  if (g_flushes_before_failure == 0) {
    g_flushes_before_failure = -1;
    return false;
  }
  if (g_fail_flushes || result != 0) return false;
  if (g_flushes_before_failure > 0) --g_flushes_before_failure;
  ++g_flush_count;
  return true;
}

// A removable disk is outside input: a file created there never writes through a link, which
// could lead to a file that merely looks like one of the disk's. ToHost has already refused a
// link that leads off the disk. True when the path lies on a removable drive, or always.
bool ReplaceLink(std::string_view dos_path, const std::string& host, bool always) {
  // The result tells Create whether to open with O_NOFOLLOW, not whether a link was found.
  const std::optional<internal::DosPath> path = internal::ParseDosPath(dos_path);
  if (!always && (!path || GetDriveType(path->drive) != kDriveRemovable)) return false;
  struct stat st;
  // The result of unlink is not needed: if the link stays, the O_NOFOLLOW open in Create refuses
  // it with ELOOP.
  if (lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(host.c_str());
  return true;
}

}  // namespace

void FailReadsAfterForTests(std::int64_t bytes) { g_reads_left = bytes; }
void FailWritesAfterForTests(std::int64_t bytes) { g_writes_left = bytes; }
void FailFlushesForTests(bool fail) { g_fail_flushes = fail; }
void FailOneFlushAfterForTests(int flushes) { g_flushes_before_failure = flushes; }
int FlushCountForTests() { return g_flush_count; }

// The result of Close is lost here, so a caller that must learn of a failed close calls Close
// itself first.
File::~File() { Close(); }

// The source is left with -1, so exactly one object owns the descriptor and closes it.
File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// The file held before is closed first, even when the new open then fails, so after an error the
// object holds no file.
int File::Open(std::string_view dos_path, Mode mode) {
  Close();
  const std::string host = ToHost(dos_path);
  if (host.empty()) return kPathNotFound;
  const int access = mode == Mode::kRead ? O_RDONLY : mode == Mode::kWrite ? O_WRONLY : O_RDWR;
  // Non-blocking so that a pipe on a hostile disk cannot hang the open; plain files ignore it.
  const int fd = open(host.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return internal::ErrorFromErrno(errno, host);
  // The checks use the descriptor and not the path, so they concern the very file that was opened.
  // A folder can be opened for reading and root can open a read-only file for writing, so open
  // alone would refuse neither.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (mode != Mode::kRead && IsReadOnly(st))) {
    close(fd);
    return kAccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  return kOk;
}

int File::Create(std::string_view dos_path, Links links) {
  Close();
  const std::string host = ToHost(dos_path);
  if (host.empty()) return kPathNotFound;
  const bool no_links = ReplaceLink(dos_path, host, links == Links::kNever);
  struct stat st;
  // This must come before the open, since O_TRUNC empties an existing file as soon as it is
  // opened.
  if (stat(host.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || IsReadOnly(st)))
    return kAccessDenied;
  const int fd = open(host.c_str(),
                      O_RDWR | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | (no_links ? O_NOFOLLOW : 0),
                      0666);
  if (fd < 0) return internal::ErrorFromErrno(errno, host);
  internal::NoteCreated(host);
  fd_ = fd;
  return kOk;
}

// Makes the file that ReplaceFileWith later renames into place. It lies in the target's own folder
// because rename cannot cross file systems. The name is overwritten on each attempt, so it means
// something only when kOk is returned.
int File::CreateTemporary(const SearchFolder& folder, std::string& name) {
  Close();
  const std::string& host_folder = internal::SearchFolderHost::Of(folder);
  if (host_folder.empty()) return kPathNotFound;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporary::NewName(temporary::Kind::kCopy);
    const std::string host = internal::JoinHost(host_folder, name);
    const int fd =
        open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    // O_EXCL refuses a name already in use, even by a dangling link. Only that error is worth
    // another name; the others would return, so they end the loop at once.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return internal::ErrorFromErrno(errno, host);
    internal::NoteCreated(host);
    fd_ = fd;
    return kOk;
  }
  return kAccessDenied;
}

// Returns the bytes read, possibly fewer than asked, 0 at the end of the file and -1 on an error
// or when no file is open.
long File::Read(void* buffer, std::size_t count) {
  if (fd_ < 0) return -1;
  if (g_reads_left >= 0) {
    // With 10 bytes allowed, reads of 8 from a long file return 8, then 2, then fail with EIO.
    if (g_reads_left == 0) {
      errno = EIO;
      return -1;
    }
    count = std::min(count, static_cast<std::size_t>(g_reads_left));
  }
  for (;;) {
    const ssize_t n = read(fd_, buffer, count);
    if (n >= 0) {
      if (g_reads_left >= 0) g_reads_left -= n;
      return static_cast<long>(n);
    }
    if (errno != EINTR) return -1;
  }
}

long File::Write(const void* buffer, std::size_t count) {
  if (fd_ < 0) return -1;
  // With 10 bytes allowed, writes of 8 return 8, then the short count 2, then -1, which imitates a
  // disk filling up.
  if (g_writes_left >= 0) {
    count = std::min(count, static_cast<std::size_t>(g_writes_left));
    g_writes_left -= static_cast<std::int64_t>(count);
    if (count == 0) return -1;
  }
  const char* bytes = static_cast<const char*>(buffer);
  std::size_t written = 0;
  while (written < count) {
    const ssize_t n = write(fd_, bytes + written, count - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A full disk shows as a short count, as DOS reports it; nothing written at all is an error.
      if (written == 0) return -1;
      break;
    }
  }
  return static_cast<long>(written);
}

bool File::Close() {
  if (fd_ < 0) return false;
  // The member is cleared before close, so a failed close is not tried again on a number the
  // system may already have given to another file. A second Close returns false.
  const int fd = std::exchange(fd_, -1);
  return close(fd) == 0;
}

bool ReplaceFile(std::string_view dos_path, std::string_view bytes,
                 unsigned new_file_permissions) {
  ini::FileIdentity written;
  const std::string host = ToHostFile(dos_path);
  if (!ini::WriteFileAtomically(host, bytes, written, new_file_permissions)) return false;
  internal::NoteCreated(host);
  return true;
}

int CreateNewFile(std::string_view dos_path, std::string_view bytes,
                  unsigned new_file_permissions) {
  const std::string host = ToHostFile(dos_path);
  if (host.empty()) return kPathNotFound;
  if (ini::WriteNewFileAtomically(host, bytes, new_file_permissions)) {
    internal::NoteCreated(host);
    return kOk;
  }
  // EEXIST needs its own case, because ErrorFromErrno would turn it into kAccessDenied.
  return errno == EEXIST ? kFileExists : internal::ErrorFromErrno(errno, host);
}

bool ReadWholeFile(std::string_view dos_path, std::string& bytes) {
  const std::string host = ToHostFile(dos_path);
  ini::FileIdentity identity;
  return !host.empty() && ini::LoadFile(host, bytes, identity) == ini::FileState::kPresent;
}

bool File::Flush() { return fd_ >= 0 && Flushed(fsync(fd_)); }

// Only starts writing the file's data out (offset 0 and length 0 mean all of it), so that a later
// Flush has less to wait for. It promises nothing about the data being on the disk.
void File::StartFlush() {
  // Where the file system cannot start it, the later Flush does all the work.
  if (fd_ >= 0) sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool File::GetDateTime(std::uint16_t& date, std::uint16_t& time) const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) return false;
  internal::ToDosDateTime(st.st_mtime, date, time);
  return true;
}

// Call it after the last Write, since writing sets the modification time anew. The access time is
// left alone, and a date that does not exist changes nothing.
bool File::SetDateTime(std::uint16_t date, std::uint16_t time) {
  const std::optional<std::time_t> t = internal::FromDosDateTime(date, time);
  if (fd_ < 0 || !t) return false;
  const timespec times[2] = {{0, UTIME_OMIT}, {*t, 0}};
  return futimens(fd_, times) == 0;
}

unsigned CopyPermissions(std::string_view dos_path) {
  return ini::CopyPermissions(ToHostFile(dos_path));
}

namespace {

int DeleteHostFile(const std::string& host) {
  if (host.empty()) return kPathNotFound;
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return internal::ErrorFromErrno(errno, host);
  // unlink asks for write permission on the folder, not on the file, so the read-only attribute
  // has to be tested here. A link is judged by itself: it can go even when it points to a folder
  // or a read-only file.
  if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && IsReadOnly(st))) return kAccessDenied;
  if (unlink(host.c_str()) != 0) return internal::ErrorFromErrno(errno, host);
  internal::NoteRemoved(host);
  return kOk;
}

}  // namespace

int DeleteFile(std::string_view dos_path) { return DeleteHostFile(ToHost(dos_path)); }

// Differs from DeleteFile in resolving the path with ToHostFile, as ReplaceFile does, so both
// reach the same host file.
int DeleteReplacedFile(std::string_view dos_path) { return DeleteHostFile(ToHostFile(dos_path)); }

namespace {

// 0 when a file may be put in the place of the entry at host (which may not exist).
int Replaceable(const SearchFolder& folder, const std::string& host) {
  struct stat st;
  // A failed lstat counts as a free place; if something else is wrong, the rename reports it.
  if (lstat(host.c_str(), &st) != 0) return kOk;
  if (S_ISLNK(st.st_mode)) {
    const std::string& root = internal::SearchFolderHost::RemovableRoot(folder);
    // As ToHost has it: a link that leads off a removable disk names no place.
    return root.empty() || internal::StaysInside(root, host) ? kOk : kPathNotFound;
  }
  return S_ISREG(st.st_mode) && !IsReadOnly(st) ? kOk : kAccessDenied;
}

}  // namespace

// Finds the entry a copy should replace: the name as the folder stores it, or the given name when
// there is none. Separators, "." and ".." are refused so that the joined path stays in the folder.
// The entry is filled in even when Replaceable then refuses it.
int PlaceOfFile(const SearchFolder& folder, std::string_view name, std::string& entry) {
  const std::string& host_folder = internal::SearchFolderHost::Of(folder);
  if (host_folder.empty() || name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string_view::npos)
    return kPathNotFound;
  std::optional<std::string> found = internal::FindEntry(host_folder, name);
  entry = found ? std::move(*found) : std::string(name);
  return Replaceable(folder, internal::JoinHost(host_folder, entry));
}

// The place is tested again, as it may have changed since PlaceOfFile, and rename itself would
// replace a read-only file. After an error the temporary file is still there for the caller to
// remove with DeleteTemporary.
int ReplaceFileWith(const SearchFolder& folder, std::string_view entry,
                    std::string_view temporary_name) {
  const std::string& host_folder = internal::SearchFolderHost::Of(folder);
  if (host_folder.empty()) return kPathNotFound;
  const std::string to = internal::JoinHost(host_folder, entry);
  // rename() replaces the entry itself: a link in the place is replaced, never followed.
  if (const int error = Replaceable(folder, to); error != kOk) return error;
  const std::string from = internal::JoinHost(host_folder, temporary_name);
  if (rename(from.c_str(), to.c_str()) != 0) return internal::ErrorFromErrno(errno, to);
  internal::NoteRemoved(from);
  internal::NoteCreated(to);
  return kOk;
}

void DeleteTemporary(const SearchFolder& folder, std::string_view temporary_name) {
  const std::string& host_folder = internal::SearchFolderHost::Of(folder);
  // The name test keeps a wrong argument from deleting an ordinary file.
  if (host_folder.empty() || !temporary::IsTemporaryName(temporary_name)) return;
  const std::string host = internal::JoinHost(host_folder, temporary_name);
  if (unlink(host.c_str()) == 0) internal::NoteRemoved(host);
}

void RemoveLeftOverTemporaries(const SearchFolder& folder) {
  const std::string& host_folder = internal::SearchFolderHost::Of(folder);
  if (host_folder.empty()) return;
  for (const std::string& name : temporary::RemoveLeftOvers(host_folder, temporary::Kind::kCopy))
    internal::NoteRemoved(internal::JoinHost(host_folder, name));
}

bool GetFileDateTime(std::string_view dos_path, std::uint16_t& date, std::uint16_t& time) {
  const std::string host = ToHost(dos_path);
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0) return false;
  internal::ToDosDateTime(st.st_mtime, date, time);
  return true;
}

// Flags of 0 make utimensat follow a link, so the target's date is set, the same one
// GetFileDateTime reads.
bool SetFileDateTime(std::string_view dos_path, std::uint16_t date, std::uint16_t time) {
  const std::string host = ToHost(dos_path);
  const std::optional<std::time_t> t = internal::FromDosDateTime(date, time);
  if (host.empty() || !t) return false;
  const timespec times[2] = {{0, UTIME_OMIT}, {*t, 0}};
  return utimensat(AT_FDCWD, host.c_str(), times, 0) == 0;
}

bool MakeDirectory(std::string_view dos_path, unsigned permissions) {
  const std::string host = ToHost(dos_path);
  if (host.empty()) {
    // mkdir was not called, so errno says nothing about this failure and ENOENT is recorded in its
    // place.
    ini::NoteWriteFailure(ini::WriteFault::kSystem, ENOENT);
    return false;
  }
  if (mkdir(host.c_str(), permissions) == 0) {
    internal::NoteCreated(host);
    return true;
  }
  ini::NoteWriteFailure(ini::WriteFault::kSystem, errno);
  return false;
}

bool RemoveDirectory(std::string_view dos_path) {
  const std::string host = ToHost(dos_path);
  // rmdir removes only an empty folder, so one with files left in it gives false.
  if (host.empty() || rmdir(host.c_str()) != 0) return false;
  internal::NoteRemoved(host);
  return true;
}

// Flushing a file need not cover its name in the folder; fsync on the folder itself is what makes
// a creation, rename or deletion there last through a power cut. It goes through Flushed, so the
// test counters include it along with File::Flush.
bool FlushFolder(std::string_view dos_path) {
  const std::string host = ToHost(dos_path);
  if (host.empty()) return false;
  const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = Flushed(fsync(fd));
  close(fd);
  return flushed;
}

}  // namespace tw::dos
