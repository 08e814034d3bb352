// Advisory locks that keep two copies of the program (two teachers on a shared folder, or one
// teacher with two windows) from interleaving their read-modify-writes of one file.
//
// A write replaces a file by renaming a new one over it, so the file itself is no stable thing to
// lock: the lock is taken on a lock file beside it (".NAME.lock", beside a link's target where
// the file is a link), which nothing ever replaces. The locks are open-file-description fcntl
// locks: local processes and network file systems honour them, and unlike classic fcntl locks
// they are not dropped when the same process closes another descriptor of the file.
#pragma once

#include <cstdint>
#include <string_view>

namespace tw::dos {

class FileLock {
 public:
  enum class State {
    kHeld,      // this process holds the lock
    kBusy,      // another holder kept it for the whole wait
    kUnneeded,  // no lock file can be made there (a read-only folder, a removable drive): the
                // operation goes ahead, and a write that cannot be made is told as usual
  };

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Tries once for the lock of the file at dos_path; call Wait to keep trying.
  State TryAcquire(std::string_view dos_path);
  // Keeps trying the lock taken by TryAcquire until wait_ms have passed on the real clock.
  State Wait(std::int64_t wait_ms);
  void Release();
  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnneeded;
};

}  // namespace tw::dos
