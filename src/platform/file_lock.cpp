#include "platform/file_lock.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/ascii_case.h"
#include "platform/dos_fs.h"
#include "platform/dos_internal.h"

namespace tw::dos {

namespace {

// Where the lock of a file lives: beside the file, or beside the target of a link in its place.
// Its name is in small letters, so every spelling of a file that does not exist yet meets at one
// lock, as the DOS names of the program do.
std::string LockPathOf(const std::string& host_path) {
  std::string path = host_path;
  char resolved[PATH_MAX];
  if (realpath(host_path.c_str(), resolved) != nullptr) path = resolved;
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  std::string lock = path.substr(0, name) + ".";
  for (const char c : std::string_view(path).substr(name)) lock += AsciiLower(c);
  return lock + ".lock";
}

bool TryLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

FileLock::State FileLock::TryAcquire(std::string_view dos_path) {
  Release();
  // A removable disk is outside input and no place for the program's own files.
  const std::string dos = FullDosPath(dos_path);
  if (dos.size() >= 2 && GetDriveType(internal::DriveIndexOf(dos[0])) == kDriveRemovable)
    return state_ = State::kUnneeded;
  const std::string host = ToHost(dos);
  if (host.empty()) return state_ = State::kUnneeded;
  fd_ = open(LockPathOf(host).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) return state_ = State::kUnneeded;
  state_ = TryLock(fd_) ? State::kHeld : State::kBusy;
  return state_;
}

FileLock::State FileLock::Wait(std::int64_t wait_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (state_ == State::kBusy) {
    if (std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (TryLock(fd_)) state_ = State::kHeld;
  }
  return state_;
}

void FileLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing the description ends its lock
  fd_ = -1;
  state_ = State::kUnneeded;
}

}  // namespace tw::dos
