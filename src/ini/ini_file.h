// The ini engine: private-profile files on the host file system, written by us.
//
// Values come back byte for byte: a value is every byte after the first "=" of its line up to the
// line end, with no quote stripping and no trimming. Section and key names are trimmed of blanks and
// tabs where they are read, listed and compared, and match without regard to ASCII letter case.
// A line whose first non-blank character is ";" is a comment. The first matching section and the
// first matching key win. Lines the program did not write are kept as they are.
//
// Writes are atomic: the whole file goes to a temporary file in the same folder, is flushed and is
// renamed over the old one, so a failed or interrupted write leaves the old file whole. A symbolic
// link in a file's place is read through, but a write replaces the link itself by a file, so what
// it points to (perhaps outside the disk) is never written. Inside a Batch on a file, reads see the
// batch's writes and the file is written once when the batch ends. A parsed file is cached and
// revalidated against the file's identity (inode, size, modification time) at each read outside a
// batch, so another program's change is seen by the next read; the file a write of ours renamed
// into place is not read back (see ini_disk.h). That look costs a system call, so an operation
// that reads a file many times holds a Batch on it.
//
// Names and values are taken as C strings: each ends at its first NUL. A value read from a file
// ends there too. Files that are not regular files, or larger than 16 MiB, read as empty and are
// never replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini/ini_disk.h"

namespace tw::ini {

// The value of key in section, or nullopt when the file, the section or the key is missing.
std::optional<std::string> ReadValue(const std::string& host_path, std::string_view section,
                                     std::string_view key);

// The key names of the first matching section, in file order, each name once (as its first line
// spells it); empty when the file or section is missing.
std::vector<std::string> ListKeys(const std::string& host_path, std::string_view section);

enum class WriteStatus {
  kWritten,       // the file now holds the change (or will, at the end of the open batch)
  kUnchanged,     // the file already held it: nothing was written
  kRefusedName,   // a section or key name that cannot be stored ("=", a line break, a leading "["
                  // or ";", empty after trimming; "]" in a section name) or a value with a line
                  // break; the file is untouched
  kFailed,        // the file could not be written; the old file is whole
};

// Sets key=value in section, creating file, section (at the end of the file) and key (after the
// last line of its section that is not blank) when missing. Lines are written with CR LF; an
// existing line keeps its spelling of the name and its line end.
WriteStatus WriteValue(const std::string& host_path, std::string_view section, std::string_view key,
                       std::string_view value);

// Removes the line of key in section; a missing key is kUnchanged.
WriteStatus DeleteKey(const std::string& host_path, std::string_view section, std::string_view key);

// Collects every write to one file and writes the file once, when the outermost batch on that file
// ends. Batches on the same file nest. A write inside the batch that is refused or fails (an
// unreadable file, a name that cannot be stored, a file that would pass the size bound) fails the
// whole batch: nothing of it is written, and Finish says so.
class Batch {
 public:
  explicit Batch(std::string host_path);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  // Ends the batch now; false when a write inside it or the final write failed (then nothing of
  // the batch is on disk). A nested batch's Finish tells whether a write has failed so far.
  bool Finish();

 private:
  std::string path_;
  bool open_ = true;
};

// What the engine holds of the file at host_path, looked at as a read looks (inside a batch: as
// the batch holds it, with its writes). bytes views the engine's own copy, so a caller that keeps
// or hashes the file costs no second read of it; the view is valid until the next call of the
// engine, and empty unless the answer is kPresent.
FileState ViewFile(const std::string& host_path, std::string_view& bytes);

// Replaces the whole file by bytes (no batch may be open on it) and holds them as its parsed copy,
// so the next read does not read the file back. kFailed leaves the old file whole. A file made
// anew gets new_file_permissions, less the umask.
WriteStatus ReplaceWholeFile(const std::string& host_path, std::string_view bytes,
                             unsigned new_file_permissions = kNewFilePermissions);

// True when something is in the file's place that cannot be read as an ini file: a folder, a
// device, a file over the size bound or one this process may not read. A missing file is not.
bool Unreadable(const std::string& host_path);

// Counts whole-file writes that succeeded since start; benchmarks and tests read it.
unsigned long FileWriteCount();

}  // namespace tw::ini
