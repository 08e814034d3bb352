// The ini engine's file access: reading a whole file together with its identity, and replacing a
// file atomically.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::ini {

// What tells one version of a file from another without reading it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtime_sec = 0;
  std::int64_t mtime_nsec = 0;
  // False while a change within the same timestamp tick could keep size and time as they are;
  // such a file is read again at the next look instead of being trusted by its identity. The
  // file a write of ours just renamed into place is settled at once (see WriteFileAtomically).
  bool settled = false;
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           mtime_sec == other.mtime_sec && mtime_nsec == other.mtime_nsec;
  }
};

enum class FileState { kMissing, kUnreadable, kPresent };

// Files above this size are not read (nor replaced): the largest ini file of the program, the
// data file of a large class, takes a few hundred kilobytes.
inline constexpr std::int64_t kMaxIniFileBytes = std::int64_t{16} << 20;

// Why the last write of a file did not happen: each write below begins by clearing it, and a
// failure of one of them, or of the engine's writes on top of them, sets it.
enum class WriteFault {
  kNone,
  kTooLarge,      // the file would pass kMaxIniFileBytes
  kReadOnlyFile,  // the file is read-only
  kNotAFile,      // something other than a plain file is in the file's place
  kSystem,        // the system refused: error holds its errno
};
struct WriteFailure {
  WriteFault fault = WriteFault::kNone;
  int error = 0;
};
const WriteFailure& LastWriteFailure();
void NoteWriteFailure(WriteFault fault, int error = 0);

// The permission bits of a new file that is the program's own (umask applied), and the most a
// copy of another file may get: see CopyPermissions.
inline constexpr unsigned kNewFilePermissions = 0666;

// Looks at path without reading it.
FileState StatFile(const std::string& path, FileIdentity& identity);
// Reads the whole regular file at path. Devices, pipes and folders are unreadable.
FileState LoadFile(const std::string& path, std::string& bytes, FileIdentity& identity);
// Replaces the file at path by bytes: a new file in the same folder, flushed, then renamed over
// the old one. On failure the old file is untouched and the new one removed. identity receives
// the new file's identity. A symbolic link at path is replaced, never written through. A file that
// replaces another keeps its permissions; a new one gets new_file_permissions, less the umask.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, FileIdentity& identity,
                         unsigned new_file_permissions = kNewFilePermissions);
// The same for a file that must not exist yet: false with errno EEXIST when anything has the name
// already (also when another writer took it in the meantime), and then nothing is changed.
bool WriteNewFileAtomically(const std::string& path, std::string_view bytes,
                            unsigned new_file_permissions = kNewFilePermissions);
// The permissions a copy of the file at path (links followed) gets at most: reading and writing
// for the owner, and for the group and others only what the file gives them. Owner-only when the
// file cannot be looked at.
unsigned CopyPermissions(const std::string& path);

}  // namespace tw::ini
