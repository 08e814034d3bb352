// Profile file access: the program's one way to read and write INI files (the settings file, data
// files, the tutors' student files, the Internet shortcut). Paths are full DOS paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ini/ini_disk.h"
#include "text/short_text.h"

namespace tw {

// The size of the key-list buffer that every key list is read into.
inline constexpr std::size_t kKeyListBufferSize = 32767;

// The value of key, cut to size - 1 characters, or default_value when the file, the section or the
// key is missing. A key present with an empty value reads as empty.
Text ProfileRead(std::string_view dos_path, std::string_view section, std::string_view key,
                 std::string_view default_value, std::size_t size);

// The key names of section in file order, as they come through the key-list buffer: a list longer
// than the buffer is cut at its end. Empty for a missing file or section.
std::vector<Text> ProfileListKeys(std::string_view dos_path, std::string_view section);
// Every key name of section in file order, past the buffer's end too: for a file the teacher asks
// for, which holds the whole class whatever the lists can show.
std::vector<Text> ProfileEveryKey(std::string_view dos_path, std::string_view section);

// Writes key=value. Most callers ignore the result, as the program always has; it is false when the
// file could not be written or the name cannot be stored.
bool ProfileWrite(std::string_view dos_path, std::string_view section, std::string_view key,
                  std::string_view value);
bool ProfileDeleteKey(std::string_view dos_path, std::string_view section, std::string_view key);

// True when something is in the file's place that cannot be read as an INI file (a folder, a file
// over the size bound, one the program may not read); false for a readable or a missing file.
bool ProfileUnreadable(std::string_view dos_path);

// The file's bytes as the program holds them (inside a batch: with the batch's writes), without
// reading the file a second time: kept copies and fingerprints of a data file are made from it.
// bytes is valid until the next profile call and empty unless the answer is kPresent.
ini::FileState ProfileView(std::string_view dos_path, std::string_view& bytes);

// Replaces the whole file by bytes (no batch may be open on it); false when it could not be
// written, and then the old file is whole.
// A file made anew gets new_file_permissions, less the umask.
bool ProfileReplaceWhole(std::string_view dos_path, std::string_view bytes,
                         unsigned new_file_permissions = ini::kNewFilePermissions);

// Why the last write of a file failed, as a sentence for the teacher ("The disk is full."); the
// old question whether the disk is full or write-protected where nothing tells.
std::string WriteFailureCause();
// Why the file at dos_path cannot be read as an ini file, as a sentence for the teacher ("It is
// larger than 16 MiB, the largest file I can read.").
std::string ReadFailureCause(std::string_view dos_path);

// One operation's writes to one file, written once when the batch ends. An operation that reads
// a file many times (a report, a list) holds one too: reads inside it trust the parsed file
// instead of looking at the disk each time, and skip the lookup of the DOS path.
class ProfileBatch {
 public:
  explicit ProfileBatch(std::string_view dos_path);
  ~ProfileBatch();
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;
  // Ends the batch now; false when the file could not be written or a write inside the batch was
  // refused (then nothing of the batch reached the file).
  bool Finish();

 private:
  struct Impl;
  Impl* impl_;
};

// The key-list buffer lives for the whole run (start-up allocates it, the window's destruction
// frees it); listing works without it too, through a temporary one.
bool AllocateKeyListBuffer();
void FreeKeyListBuffer();

}  // namespace tw
