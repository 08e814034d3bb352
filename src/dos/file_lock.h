// Advisory locks that keep two copies of the program (two teachers on a shared folder, or one
// teacher with two windows) from interleaving their read-modify-writes of one file.
//
// The lock is taken on the file itself (on a link's target, where the file is a link). A write
// renames a new file over the old one, so whoever waited on the old one finds, once it has the
// lock, that the name now stands for another file, and takes that one's lock instead: the old
// holder's write is then complete, and the new holder reads it. The locks are open-file-
// description fcntl locks: network file systems honour them, and unlike classic fcntl locks they
// are not dropped when the same process closes another descriptor of the file, as its reads do.
// A file that does not exist yet is made under a lock of its folder (flock of the folder itself,
// so no lock file is ever left behind).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::dos {

class FileLock {
 public:
  enum class State {
    kHeld,      // this process holds the lock
    kBusy,      // another holder kept it for the whole wait
    kUnneeded,  // nothing to lock (a file that cannot be written, a removable disk):
                // the operation goes ahead, and a write that cannot be made is told as usual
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
  State TryOnce();
  State TryFolder();
  void CloseFolder();
  std::string dos_path_;
  std::string host_path_;  // where dos_path_ led at the last try
  int fd_ = -1;         // the file, locked with an open-file-description lock
  int folder_fd_ = -1;  // its folder, locked with flock while the file does not exist
  State state_ = State::kUnneeded;
};

}  // namespace tw::dos
