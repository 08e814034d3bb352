// What an erase takes off a student disk is kept first: each erased disk's name and score files go
// into a folder of their own under the backup folder, named by the time of the erase, with a note
// of the disk they came from, so that the scores of a disk erased before it was recorded can be
// copied back. Only the newest erased disks are kept: kKeptErasedDisks of them, kKeptErasedBytes
// in all. A file that cannot be kept is not erased.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_fs.h"

namespace tw {

inline constexpr char kErasedFolder[] = "C:\\.backups\\erased";
inline constexpr int kKeptErasedDisks = 40;
inline constexpr std::uint64_t kKeptErasedBytes = 8u << 20;
// A tutor's name or score file is a few kilobytes; a larger one is no file of a tutor's.
inline constexpr std::uint32_t kLargestKeptFile = 1u << 20;

// The copies of one disk's erase.
class ErasedFilesKeeper {
 public:
  explicit ErasedFilesKeeper(std::string_view disk) : disk_(disk) {}
  ErasedFilesKeeper(const ErasedFilesKeeper&) = delete;
  ErasedFilesKeeper& operator=(const ErasedFilesKeeper&) = delete;

  // Keeps a copy of the file at path (found is its entry) with its date and time; false when it
  // could not be kept, and the file must then stay on the disk.
  bool Keep(std::string_view path, const dos::FoundFile& found);
  // Tells the teacher of the files that stayed, and removes the oldest erased disks beyond the
  // bounds; the disk just erased always stays.
  void Finish();

 private:
  bool MakeFolder();
  std::string disk_;
  std::string folder_;                  // this erase's folder, once a file was kept
  std::vector<std::string> too_large_;  // the files that stayed, by their reason
  std::vector<std::string> not_written_;
};

}  // namespace tw
