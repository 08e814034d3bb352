#include "dos/file_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "dos/dos_fs.h"
#include "dos/dos_internal.h"

namespace tw::dos {

namespace {

bool SameFile(int fd, const std::string& path) {
  struct stat open_file {}, named {};
  return fstat(fd, &open_file) == 0 && stat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

bool TryLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

FileLock::State FileLock::TryOnce() {
  // Resolved at each try: the file may have come into being meanwhile, in another letter case.
  host_path_ = ToHost(dos_path_);
  if (host_path_.empty()) return State::kUnneeded;
  struct stat named {};
  if (stat(host_path_.c_str(), &named) != 0) return TryFolder();
  CloseFolder();
  if (fd_ < 0 || !SameFile(fd_, host_path_)) {
    if (fd_ >= 0) close(fd_);
    fd_ = open(host_path_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) return State::kUnneeded;
  }
  if (!TryLock(fd_)) return State::kBusy;
  // A write of the holder that came between the open and the lock put another file in its place.
  if (!SameFile(fd_, host_path_)) {
    close(fd_);  // ends the lock of the old file
    fd_ = -1;
    return State::kBusy;
  }
  return State::kHeld;
}

// A file that does not exist yet: its folder is locked while the file is made. Whoever gets the
// folder's lock once the file exists takes the file's lock instead.
FileLock::State FileLock::TryFolder() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (folder_fd_ < 0) {
    const std::size_t slash = host_path_.rfind('/');
    const std::string folder = slash == 0 ? "/" : host_path_.substr(0, slash);
    folder_fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ < 0) return State::kUnneeded;
  }
  if (flock(folder_fd_, LOCK_EX | LOCK_NB) != 0)
    return errno == EWOULDBLOCK ? State::kBusy : State::kUnneeded;
  const std::string now = ToHost(dos_path_);
  struct stat named {};
  if (!now.empty() && stat(now.c_str(), &named) == 0) {
    CloseFolder();
    return TryOnce();
  }
  return State::kHeld;
}

void FileLock::CloseFolder() {
  if (folder_fd_ >= 0) close(folder_fd_);
  folder_fd_ = -1;
}

FileLock::State FileLock::TryAcquire(std::string_view dos_path) {
  Release();
  // A removable disk is outside input and holds no data file of the program's own.
  const std::string dos = FullDosPath(dos_path);
  if (dos.size() < 2 || GetDriveType(internal::DriveIndexOf(dos[0])) == kDriveRemovable)
    return state_;
  dos_path_ = dos;
  state_ = TryOnce();
  return state_;
}

FileLock::State FileLock::Wait(std::int64_t wait_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (state_ == State::kBusy && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state_ = TryOnce();
  }
  return state_;
}

void FileLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing the description ends its lock
  fd_ = -1;
  CloseFolder();
  state_ = State::kUnneeded;
  dos_path_.clear();
  host_path_.clear();
}

}  // namespace tw::dos
