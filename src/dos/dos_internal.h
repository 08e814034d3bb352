// What the parts of the DOS file namespace share among themselves (drive map, paths, search, files).
// Not for the subsystems: they see only dos/dos_fs.h.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_fs.h"

namespace tw::dos::internal {

inline constexpr int kDriveCount = 26;
inline constexpr int kDriveC = 2;
inline constexpr int kDriveZ = 25;

// ---- drive map (dos_drive_map.cpp) ----

// The index of a drive letter in either case (A is 0), or -1 for any other character.
int DriveIndexOf(char letter);
// The host folder of a drive (no trailing "/" except for "/" itself), or nullptr when unmapped.
const std::string* DriveFolder(int drive_index);
// Every mapped drive as (index, folder), A first.
std::vector<std::pair<int, std::string>> MappedDrives();

// ---- drives.ini (dos_drives_ini.cpp) ----

struct DriveSetting {
  int drive = 0;
  std::string folder;  // absolute host path
  DriveType type = kDriveRemovable;
  std::optional<std::uint64_t> free_space;  // ",free=BYTES"
};
// The letters that section "Drives" of the file fixes. A relative folder is taken from home.
std::vector<DriveSetting> ReadDriveSettings(const std::string& ini_host_path,
                                            const std::string& home);

// ---- removable volumes (dos_removable_media.cpp) ----

// The mount points of removable block devices, in the order of the mounts file, each once.
std::vector<std::string> RemovableMountPoints(const std::string& mounts_file,
                                              const std::string& sys_block_dir);

// ---- folders found once (dos_dir_search.cpp) ----

struct SearchFolderHost {
  // The folder's host path, empty when it was not found.
  static const std::string& Of(const SearchFolder& folder) { return folder.host_dir_; }
  // The folder of its drive when that is removable, else empty.
  static const std::string& RemovableRoot(const SearchFolder& folder) {
    return folder.removable_root_;
  }
};

// ---- host path helpers (dos_host_path.cpp) ----

// "~" and "~/..." become $HOME..., a relative path is taken from the process's working directory,
// "//", "." and ".." fold lexically.
std::string AbsoluteHostPath(std::string_view path);
// dir + "/" + name, without doubling the "/" of the root.
std::string JoinHost(const std::string& dir, std::string_view name);
bool IsHostDirectory(const std::string& host_path);
// The entry of host_dir that name stands for: name itself when it exists, else the first entry in
// bytewise order that equals it without regard to ASCII letter case; nullopt when there is none.
// When name itself was found, its lstat goes to exact_status (if given), which is reset otherwise.
std::optional<std::string> FindEntry(const std::string& host_dir, std::string_view name,
                                     std::optional<struct stat>* exact_status = nullptr);
// True when host_path, with every link followed, still lies in folder (also with links followed).
bool StaysInside(const std::string& folder, const std::string& host_path);

// ---- folders kept while a SearchFolder of them lives (dos_kept_folders.cpp) ----

// The names of one folder, read at the first look-up that needs them and kept from then on;
// NoteCreated and NoteRemoved enter the namespace's own changes of the folder.
class KeptFolder {
 public:
  explicit KeptFolder(std::string host_dir);
  ~KeptFolder();
  KeptFolder(const KeptFolder&) = delete;
  KeptFolder& operator=(const KeptFolder&) = delete;

  const std::string& host_dir() const { return host_dir_; }
  bool read() const { return read_; }
  // As FindEntry's search for another spelling: the first name in bytewise order that equals
  // name without regard to ASCII letter case.
  std::optional<std::string> Find(std::string_view name);
  void Add(std::string_view name);
  void Remove(std::string_view name);

 private:
  bool Read();
  std::string host_dir_;
  bool read_ = false;
  std::set<std::pair<std::string, std::string>> names_;  // (name in lower case, name)
};
// The kept folder of host_dir, or nullptr when none is kept.
KeptFolder* KeptFolderOf(const std::string& host_dir);
// The namespace made or removed the entry at host_path.
void NoteCreated(const std::string& host_path);
void NoteRemoved(const std::string& host_path);

// ---- DOS paths (dos_path.cpp) ----

// An absolute DOS path with "." and ".." folded away.
struct DosPath {
  int drive = 0;
  std::vector<std::string> parts;
};
// Nullopt for a path that no drive can hold (a bad drive letter, a NUL byte).
std::optional<DosPath> ParseDosPath(std::string_view dos_path);
std::string FormatDosPath(const DosPath& path);
// The host path with existing components matched without regard to case; "" when unmapped.
std::string HostPathOf(const DosPath& path);
void ResetCurrentDirectory();

// ---- directory search (dos_wildcard.cpp) ----

// A DOS wildcard pattern against one name, without regard to ASCII letter case: "?" is any one
// character, "*" any run of characters (dots included), and a final ".*" also matches a name that
// has no dot at all, so "*.*" matches every name.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);
bool HasWildcards(std::string_view pattern);

// ---- dates and errors (dos_file.cpp) ----

void ToDosDateTime(std::time_t t, std::uint16_t& date, std::uint16_t& time);
std::optional<std::time_t> FromDosDateTime(std::uint16_t date, std::uint16_t time);
// The DOS error for errno after an operation on host_path failed.
int ErrorFromErrno(int error_number, const std::string& host_path);

}  // namespace tw::dos::internal
