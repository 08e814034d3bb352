// The DOS file namespace: every path inside the subsystems is a DOS path ("A:\", "C:\CLASS\ANN",
// folder + "\vd.vd"); only this module knows host paths.
//
// Drives: C: is the Tallwick home, Z: is the host root "/", and the other letters are removable
// media: folders fixed in "drives.ini" of the home or given on the command line, and mounted
// removable volumes, which take the lowest free letter when they appear. A removable drive mapped to
// a folder holds a disk while that folder exists.
//
// Names resolve component by component without regard to letter case (an exact match wins); a new
// file is created with the case given. File dates and times are at DOS resolution (local time,
// two seconds).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ini/ini_disk.h"
#include "text/short_text.h"

namespace tw::dos {

// As Windows numbers drive types.
enum DriveType : int {
  kDriveUnknown = 0,
  kDriveNoRootDir = 1,
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
};

// DOS error codes.
enum Error : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kNoMoreFiles = 18,
  kFileExists = 80,
};

// File attributes as DOS keeps them.
enum Attribute : std::uint8_t {
  kReadOnly = 0x01,
  kHidden = 0x02,
  kSystem = 0x04,
  kVolumeLabel = 0x08,
  kDirectory = 0x10,
  kArchive = 0x20,
};

// ---- drive map ---------------------------------------------------------------------------------

// Makes host_dir (created with its parents when missing) drive C: and reads "drives.ini" there:
// section "Drives", keys "A" to "Y" but "C", values "FOLDER", "FOLDER,removable" or
// "FOLDER,fixed", each optionally followed by ",free=BYTES" (the free space the drive reports;
// "~/" is the user's home, a relative FOLDER lies in host_dir). Also resets the
// current directory to C:\ and forgets earlier mappings, mounted volumes included. Before the
// first call C: is DefaultHomeHostPath(), not created. True when it created host_dir: the
// program's first run in that home.
bool SetHome(const std::string& host_dir);
const std::string& HomeHostPath();
// The home the program uses when none is given: $TALLWICK_HOME, else ~/Tallwick.
std::string DefaultHomeHostPath();

// Takes a final ",free=BYTES" off a drive's value (drives.ini, --drive) and gives BYTES; nullopt,
// with value unchanged, when the value does not end so. BYTES is decimal digits only.
std::optional<std::uint64_t> TakeFreeSpaceSuffix(std::string_view& value);

// Fixes a drive letter (A to Y, not C) to a host folder; an empty folder or kDriveUnknown removes
// the letter's mapping. A free space given is what the drive reports while it holds a disk,
// whatever its file system has, so scripts and tests can fill a disk.
void MapDrive(char letter, const std::string& host_dir, DriveType type,
              std::optional<std::uint64_t> free_space = std::nullopt);

// Says whether the mounts table may have changed since it was last asked.
class MountChangeSignal {
 public:
  virtual ~MountChangeSignal() = default;
  virtual bool Changed() = 0;
};
// The kernel's signal: poll() on an open mounts file reports POLLPRI once after each change of
// the table. On a plain file (or one that cannot be opened) it never reports a change.
std::unique_ptr<MountChangeSignal> KernelMountChangeSignal(const std::string& mounts_file);

// Where mounted removable volumes are looked for, and what says that the table changed (nullptr:
// the kernel's signal on mounts_file); tests point these at a fake tree and a signal of their own.
void SetMediaSources(const std::string& mounts_file, const std::string& sys_block_dir,
                     std::unique_ptr<MountChangeSignal> signal = nullptr);
// Gives newly mounted removable volumes the lowest free letter from D: on and drops those that
// went away; a volume keeps its letter while it stays mounted. Nothing calls it by itself: start-up
// does, and RefreshRemovableMediaIfChanged.
void RefreshRemovableMedia();
// RefreshRemovableMedia when the change signal says the table changed (or it was never read), so
// the polls that watch the drives cost one poll() each while nothing is mounted or unmounted.
void RefreshRemovableMediaIfChanged();

// drive_index 0 is A:, 1 is B:, ... 25 is Z:. kDriveUnknown for a letter that is not mapped.
int GetDriveType(int drive_index);
// True when the drive is mapped and its folder exists; for a mounted volume also its size must be
// readable.
bool DiskPresent(int drive_index);
// Bytes, or 0 when no disk is present.
std::uint64_t FreeSpace(int drive_index);
// Bytes, or nullopt when they cannot be found out (no disk, or the file system does not say).
std::optional<std::uint64_t> KnownFreeSpace(int drive_index);
std::uint64_t TotalSize(int drive_index);

// ---- paths -------------------------------------------------------------------------------------

// The host path of a DOS path (absolute, drive-relative or relative to the current directory).
// Existing components are found without regard to case; missing ones keep the case given. Empty
// when the drive is not mapped.
std::string ToHost(std::string_view dos_path);
// The host path of a file that is read and replaced whole (ini files, the report). On the
// teacher's own drives (C:, Z: and fixed drives of drives.ini) a symbolic link in the file's place
// is followed to its target, so that a write replaces the target and the link stays: a data file
// linked into a shared folder stays shared. On removable drives it is ToHost: nothing is ever
// written through a link there.
std::string ToHostFile(std::string_view dos_path);
// The full DOS path of the place a replacing write at dos_path reaches (ToHostFile), with every
// link and ".." on the way resolved, folders' links too, so that any two spellings of one place
// give the same path (letter case aside, where a name does not exist yet). Empty when the drive is
// not mapped.
std::string ReachedPath(std::string_view dos_path);
// True when the path's last name is a symbolic link (whatever it leads to, if anything).
bool IsSymbolicLink(std::string_view dos_path);
// The full DOS form of a path: drive, "\" separators, "." and ".." folded.
std::string FullDosPath(std::string_view dos_path);
// True for a path that a person typed, dropped or picked in host form ("/..." or "~/...").
bool IsNativePath(std::string_view path);
// The DOS form of a native path: the drive whose folder is its longest prefix, then "\"
// separators. A path that is not native comes back unchanged.
std::string ToDos(std::string_view native_path);

std::string CurrentDirectory();  // for example "C:\"
int CurrentDrive();              // the drive of the current directory: 0 is A:
// False when the folder does not exist; the current directory is then unchanged.
bool SetCurrentDirectory(std::string_view dos_path);

// ---- directory search --------------------------------------------------------------------------

struct FoundFile {
  std::string name;  // as the file system gives it
  std::uint8_t attributes = 0;
  std::uint32_t size = 0;
  std::uint16_t date = 0;  // DOS date: (year - 1980) << 9 | month << 5 | day
  std::uint16_t time = 0;  // DOS time: hour << 11 | minute << 5 | second / 2
};

// A directory search with DOS semantics: "*" and "?" in the last component, and an attribute
// mask: plain, read-only and archive files are always found; hidden, system and directory entries
// only when their bit is in the mask; the volume label only when the mask is exactly kVolumeLabel
// (no volume here has one). "*.*" and "*" match every name; a name without wildcards finds the one
// entry that the same path would open. "." and ".." never come back; entries come sorted by name.
// Hidden is a name beginning with "." (on a FAT volume, its real attributes), read-only a file that
// its owner may not write, and devices, pipes, sockets and links to folders (which could lead a
// walk through the subfolders round in a circle) count as system entries.
class SearchFolder;
namespace internal {
class KeptFolder;
struct SearchFolderHost;
}
class DirSearch {
 public:
  // 0, or kFileNotFound (nothing matched), kPathNotFound (no such folder, drive not mapped or no
  // disk). DOS itself answered a First that matched nothing with kNoMoreFiles: a caller written to
  // read "no more files" as "the file is absent" must take kFileNotFound the same way.
  int First(std::string_view dos_pattern, std::uint8_t attribute_mask, FoundFile& found);
  // First(folder + pattern, ...) for a pattern without a folder part, in a folder found once.
  int First(const SearchFolder& folder, std::string_view pattern, std::uint8_t attribute_mask,
            FoundFile& found);
  // 0, or kNoMoreFiles after the last match.
  int Next(FoundFile& found);

 private:
  std::vector<FoundFile> matches_;
  std::size_t next_ = 0;
};

// A folder found once for many searches in it: its drive, its names matched without regard to
// case and, on a removable drive, the check that no link leads off the disk. The answers are
// those of searching with the full path while the folder stays where it was found.
// While it lives, the folder's names are read once and kept (at the first look-up of a name not
// spelt as on the disk): searches in it and paths into it (File::Create of a new file there) find
// another spelling of a name without reading the folder again. The program's own creations and
// deletions in the folder are kept up to date; another program's new names show at the next Find.
class SearchFolder {
 public:
  SearchFolder();
  ~SearchFolder();
  SearchFolder(const SearchFolder&) = delete;
  SearchFolder& operator=(const SearchFolder&) = delete;
  // 0, or kPathNotFound (no such folder, drive not mapped or no disk): every search in it then
  // gives kPathNotFound.
  int Find(std::string_view dos_folder);

 private:
  friend class DirSearch;
  friend struct internal::SearchFolderHost;
  std::string host_dir_;        // empty when not found
  std::string removable_root_;  // the drive's folder when it is removable, else empty
  bool fat_ = false;
  std::unique_ptr<internal::KeptFolder> kept_;
};

// ---- files -------------------------------------------------------------------------------------

// A file opened within one operation and closed by its destructor. Opening for writing, creating
// over and deleting a read-only file are refused with kAccessDenied (for root as well), and only
// plain files open: a folder, a device or a pipe gives kAccessDenied. On a removable drive
// nothing is written through a link: Create replaces a link with a new file of its own.
class File {
 public:
  enum class Mode { kRead, kWrite, kReadWrite };
  // kNever for a file on a student disk, which is outside input on any drive (a folder of a fixed
  // drive too): Create then replaces a link there as it does on a removable drive.
  enum class Links { kAsTheDriveHasIt, kNever };
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // 0 or a DOS error code.
  int Open(std::string_view dos_path, Mode mode);
  int Create(std::string_view dos_path,  // truncates an existing file
             Links links = Links::kAsTheDriveHasIt);
  // Creates a new file in folder under a temporary name of this process (hidden, see
  // ini/temporary_names.h), to be put in a file's place by ReplaceFileWith or removed by
  // DeleteTemporary; name receives its name.
  int CreateTemporary(const SearchFolder& folder, std::string& name);
  // Bytes read or written, or -1 on error; a write that stops early (a full disk) gives the
  // bytes that were written.
  long Read(void* buffer, std::size_t count);
  long Write(const void* buffer, std::size_t count);
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }
  // Puts what was written on the medium (not only in the system's cache); false when the medium
  // did not take it.
  bool Flush();
  // Starts putting what was written on the medium and returns without waiting, so that a Flush
  // made later finds less to wait for. Says nothing of the medium: only Flush does.
  void StartFlush();
  // The file's date and time, read and set through the open file.
  bool GetDateTime(std::uint16_t& date, std::uint16_t& time) const;
  bool SetDateTime(std::uint16_t date, std::uint16_t time);

 private:
  int fd_ = -1;
};

// Replaces the file by bytes, atomically (a new file beside it, renamed over it): a failed write
// leaves the old file whole. Refused for a read-only file and for anything but a plain file in its
// place; links as ToHostFile says. A file that is replaced keeps its permissions; a new one gets
// new_file_permissions (CopyPermissions for a copy of another file), less the umask. A failure
// says why in ini::LastWriteFailure().
bool ReplaceFile(std::string_view dos_path, std::string_view bytes,
                 unsigned new_file_permissions = ini::kNewFilePermissions);
// Writes a new file whole, atomically, where nothing has the name yet: 0, kFileExists when
// something has it (also when another writer took it in the meantime), or another DOS error.
int CreateNewFile(std::string_view dos_path, std::string_view bytes,
                  unsigned new_file_permissions = ini::kNewFilePermissions);
// The permissions a copy of the file at dos_path gets (see ini::CopyPermissions), the file looked
// at as ToHostFile finds it: through a link on the teacher's own drives.
unsigned CopyPermissions(std::string_view dos_path);
// Reads the whole plain file (at most 16 MiB) into bytes; false for a missing or unreadable one,
// and for anything but a plain file in its place.
bool ReadWholeFile(std::string_view dos_path, std::string& bytes);
int DeleteFile(std::string_view dos_path);  // 0 or a DOS error code
// Deletes the file that ReplaceFile writes at dos_path: where a link stands in its place on the
// teacher's own drives, what it leads to goes and the link stays. 0 or a DOS error code.
int DeleteReplacedFile(std::string_view dos_path);
// The entry of folder that a file named name is to take the place of: entry receives the name of
// the one there, in whatever letter case, or name itself when there is none. 0, or kAccessDenied
// where Create would refuse to write (a read-only file, a folder or a device there), and on a
// removable drive kPathNotFound for a link that leads off the disk. A link that stays on the disk
// gives way to the file, as one on a fixed drive does: it is never written through.
int PlaceOfFile(const SearchFolder& folder, std::string_view name, std::string& entry);
// Puts the temporary file of folder in the place of entry (as PlaceOfFile gave it) in one step,
// so that entry is either as it was or the new file: 0 or a DOS error code. Refused as
// PlaceOfFile refuses.
int ReplaceFileWith(const SearchFolder& folder, std::string_view entry,
                    std::string_view temporary_name);
void DeleteTemporary(const SearchFolder& folder, std::string_view temporary_name);
// Removes from folder the temporary files (File::CreateTemporary) that an interrupted run of this
// program, or of another on this host, left there. This process must hold none open there.
void RemoveLeftOverTemporaries(const SearchFolder& folder);
bool GetFileDateTime(std::string_view dos_path, std::uint16_t& date, std::uint16_t& time);
bool SetFileDateTime(std::string_view dos_path, std::uint16_t date, std::uint16_t time);
// A new folder gets permissions less the umask (owner-only for 0700); false when anything has the
// name already or the folder cannot be made (the failure noted in ini::LastWriteFailure()).
bool MakeDirectory(std::string_view dos_path, unsigned permissions = 0777);
// Removes an empty folder; false when it is not there, not empty, or cannot be removed.
bool RemoveDirectory(std::string_view dos_path);
// Puts a folder's entries (files created or removed in it) on the medium.
bool FlushFolder(std::string_view dos_path);

// The one reader of text files: a line ends at CR, an LF right after it is skipped, code 26 ends
// the file, a line is cut to 255 characters, and a read error ends the file. A lone LF and a NUL
// are ordinary characters of a line. The last line counts even without a CR; nothing after the
// last CR is no line. The file is read in chunks, so a line of any length costs bounded memory.
class TextFileReader {
 public:
  // 0 or a DOS error code (kFileNotFound, kPathNotFound, kAccessDenied).
  int Open(std::string_view dos_path);
  // False at the end of the file (line is then empty).
  bool ReadLine(Text& line);
  // True when a read error ended the file early.
  bool Failed() const { return failed_; }
  void Close();

 private:
  File file_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = true;
  bool skip_lf_ = false;  // the last line ended at a CR: an LF that follows belongs to it
  bool failed_ = false;
  bool Fill();
};

// ---- the program's command-line argument (dos_native_arg.cpp) ----------------------------------

// The DOS form of a command-line argument. A host path ("/...", "~/...", or one with a "/" or
// naming an existing file, relative to the process's working directory) becomes the DOS path of
// that file; anything else ("\" or ":" in it, or a bare name of no file there) stays as given.
std::string NativeArgumentToDos(std::string_view argument);
// The DOS form of a path a person typed into a field: one in host form ("/..." or "~/...",
// blanks around it aside) becomes the DOS path of that place, as a dropped file does; anything
// else stays as typed.
std::string TypedPathToDos(std::string_view typed);
// The DOS form of a host path named on the command line for a file to write: relative paths are
// taken from the process's working directory, whether or not the file exists yet.
std::string HostArgumentToDos(std::string_view argument);

}  // namespace tw::dos
