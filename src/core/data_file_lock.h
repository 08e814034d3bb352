// The lock of a data file for one read-modify-write (a recording, a deletion, a conversion, the
// stored selection), so that two copies of the program never lose each other's scores: the second
// waits, with the hourglass, and then reads what the first wrote. Take it before the operation
// reads the file; give it back (Release, or the end of its scope) once the writes are on the disk.
//
// No lock is held while a message box is open: warnings of the operation wait until the lock is
// given back (see HoldBackMessages), and questions are asked before the lock is taken.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "dos/file_lock.h"

namespace tw {

class DataFileLock {
 public:
  // Waits up to DataFileLockWaitMs() for the lock of the file at dos_path. When another copy keeps
  // it all that while, the teacher is told that the program didn't do action ("record the
  // scores") and ok() is false: the operation must change nothing.
  DataFileLock(std::string_view dos_path, std::string_view action);
  // Gives the lock back, then shows the warnings held back meanwhile. A message box may end a
  // scripted run by throwing (the headless runner), so this may throw, and a lock is never kept in
  // a wrapper whose destruction must not (std::optional, std::unique_ptr).
  ~DataFileLock() noexcept(false);
  void Release();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  bool ok() const { return ok_; }

 private:
  dos::FileLock lock_;
  bool ok_ = true;
  bool holding_ = false;        // messages are held back until Release
  int exceptions_at_start_ = 0;  // to tell a destruction while an exception unwinds the stack
};

// 10 seconds; tests shorten it.
std::int64_t DataFileLockWaitMs();
void SetDataFileLockWaitMsForTests(std::int64_t ms);

}  // namespace tw
