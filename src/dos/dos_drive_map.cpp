// The drive map: which host folder each drive letter stands for, and what the drives report.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "dos/dos_internal.h"
#include "text/ascii_case.h"

namespace tw::dos {

using internal::kDriveC;
using internal::kDriveCount;
using internal::kDriveZ;

namespace {

struct Drive {
  std::string folder;  // empty: not mapped
  DriveType type = kDriveUnknown;
  bool mounted_volume = false;  // given by RefreshRemovableMedia, dropped when unmounted
  std::optional<std::uint64_t> free_space;  // reported instead of the file system's figure
};

struct DriveMap {
  std::string home;
  std::array<Drive, kDriveCount> drives;
  std::string mounts_file = "/proc/self/mounts";
  std::string sys_block_dir = "/sys/class/block";
  // Opened before the table is first read, so no change after that read goes unseen.
  std::unique_ptr<MountChangeSignal> signal;
  bool table_read = false;
};

void ResetDrives(DriveMap& map, std::string home) {
  map.home = std::move(home);
  map.drives = {};
  map.drives[kDriveC] = {map.home, kDriveFixed, false, std::nullopt};
  map.drives[kDriveZ] = {"/", kDriveFixed, false, std::nullopt};
}

// Until SetHome runs, C: is the default home, which is not created.
DriveMap& Map() {
  static DriveMap map = [] {
    DriveMap m;
    ResetDrives(m, DefaultHomeHostPath());
    return m;
  }();
  return map;
}

bool IsAssignableDrive(int index) { return index >= 0 && index < kDriveZ && index != kDriveC; }

// The home holds the pupils' names and results: a home made here is its owner's alone (an
// existing folder keeps the permissions it has).
void MakeHome(const std::string& host_path) {
  for (std::size_t slash = host_path.find('/', 1);; slash = host_path.find('/', slash + 1)) {
    const std::string prefix = host_path.substr(0, slash);
    if (slash == std::string::npos) {
      mkdir(prefix.c_str(), 0700);
      return;
    }
    mkdir(prefix.c_str(), 0777);
  }
}

const Drive* DriveAt(int drive_index) {
  if (drive_index < 0 || drive_index >= kDriveCount) return nullptr;
  const Drive& drive = Map().drives[drive_index];
  return drive.folder.empty() ? nullptr : &drive;
}

bool StatDrive(int drive_index, struct statvfs& st) {
  const Drive* drive = DriveAt(drive_index);
  return drive && internal::IsHostDirectory(drive->folder) &&
         statvfs(drive->folder.c_str(), &st) == 0;
}

}  // namespace

namespace internal {

int DriveIndexOf(char letter) {
  letter = AsciiUpper(letter);
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

const std::string* DriveFolder(int drive_index) {
  const Drive* drive = DriveAt(drive_index);
  return drive ? &drive->folder : nullptr;
}

std::vector<std::pair<int, std::string>> MappedDrives() {
  std::vector<std::pair<int, std::string>> out;
  for (int i = 0; i < kDriveCount; ++i)
    if (const Drive* drive = DriveAt(i)) out.emplace_back(i, drive->folder);
  return out;
}

}  // namespace internal

std::string DefaultHomeHostPath() {
  if (const char* home = std::getenv("TALLWICK_HOME"); home != nullptr && *home != '\0')
    return internal::AbsoluteHostPath(home);
  return internal::AbsoluteHostPath("~/Tallwick");
}

bool SetHome(const std::string& host_dir) {
  DriveMap& map = Map();
  ResetDrives(map, internal::AbsoluteHostPath(host_dir));
  const bool created = !internal::IsHostDirectory(map.home);
  MakeHome(map.home);
  for (const internal::DriveSetting& setting :
       internal::ReadDriveSettings(internal::JoinHost(map.home, "drives.ini"), map.home))
    map.drives[setting.drive] = {setting.folder, setting.type, false, setting.free_space};
  internal::ResetCurrentDirectory();
  return created && internal::IsHostDirectory(map.home);
}

const std::string& HomeHostPath() { return Map().home; }

void MapDrive(char letter, const std::string& host_dir, DriveType type,
              std::optional<std::uint64_t> free_space) {
  const int index = internal::DriveIndexOf(letter);
  if (!IsAssignableDrive(index)) return;
  Drive& drive = Map().drives[index];
  if (host_dir.empty() || type == kDriveUnknown) {
    drive = {};
    return;
  }
  drive = {internal::AbsoluteHostPath(host_dir), type, false, free_space};
}

void SetMediaSources(const std::string& mounts_file, const std::string& sys_block_dir,
                     std::unique_ptr<MountChangeSignal> signal) {
  DriveMap& map = Map();
  map.mounts_file = mounts_file;
  map.sys_block_dir = sys_block_dir;
  map.signal = std::move(signal);
  map.table_read = false;
}

void RefreshRemovableMediaIfChanged() {
  DriveMap& map = Map();
  if (!map.signal) map.signal = KernelMountChangeSignal(map.mounts_file);
  // The signal is asked every time, so a change it reports before the first read is not seen
  // again after it.
  const bool changed = map.signal->Changed();
  if (changed || !map.table_read) RefreshRemovableMedia();
}

void RefreshRemovableMedia() {
  DriveMap& map = Map();
  if (!map.signal) map.signal = KernelMountChangeSignal(map.mounts_file);
  map.table_read = true;
  const std::vector<std::string> mounted =
      internal::RemovableMountPoints(map.mounts_file, map.sys_block_dir);
  for (Drive& drive : map.drives)
    if (drive.mounted_volume &&
        std::find(mounted.begin(), mounted.end(), drive.folder) == mounted.end())
      drive = {};
  for (const std::string& mount_point : mounted) {
    // A volume that already has a letter (its own, or one fixed in drives.ini) keeps it.
    const bool mapped = std::any_of(map.drives.begin(), map.drives.end(),
                                    [&](const Drive& d) { return d.folder == mount_point; });
    if (mapped) continue;
    for (int i = 'D' - 'A'; i < kDriveZ; ++i) {
      if (!map.drives[i].folder.empty()) continue;
      map.drives[i] = {mount_point, kDriveRemovable, true, std::nullopt};
      break;
    }
  }
}

int GetDriveType(int drive_index) {
  const Drive* drive = DriveAt(drive_index);
  return drive ? drive->type : kDriveUnknown;
}

bool DiskPresent(int drive_index) {
  const Drive* drive = DriveAt(drive_index);
  if (!drive || !internal::IsHostDirectory(drive->folder)) return false;
  // A volume whose size cannot be read (a stick pulled out before it was unmounted) holds no disk.
  struct statvfs st;
  return !drive->mounted_volume || statvfs(drive->folder.c_str(), &st) == 0;
}

std::uint64_t FreeSpace(int drive_index) { return KnownFreeSpace(drive_index).value_or(0); }

std::optional<std::uint64_t> KnownFreeSpace(int drive_index) {
  // Only a folder that was mapped, never a mounted volume, has a free space given: it holds a disk
  // while the folder is there. For the others one statvfs is both DiskPresent's test and the
  // figure.
  const Drive* drive = DriveAt(drive_index);
  if (drive && drive->free_space && internal::IsHostDirectory(drive->folder))
    return *drive->free_space;
  struct statvfs st;
  if (!StatDrive(drive_index, st)) return std::nullopt;
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::uint64_t TotalSize(int drive_index) {
  struct statvfs st;
  if (!StatDrive(drive_index, st)) return 0;
  return static_cast<std::uint64_t>(st.f_blocks) * st.f_frsize;
}

}  // namespace tw::dos
