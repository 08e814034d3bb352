// Directory search with DOS semantics. The whole folder is read at First and sorted by name, so
// results and transcripts are the same on every file system.
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "dos/dos_internal.h"

namespace tw::dos {

namespace {

constexpr std::uint8_t kOnlyWhenAsked = kHidden | kSystem | kDirectory;

bool OnFatVolume(const std::string& host_dir) {
  struct statfs st;
  return statfs(host_dir.c_str(), &st) == 0 && st.f_type == MSDOS_SUPER_MAGIC;
}

// The attributes a FAT volume keeps for the entry, or nullopt when they cannot be read.
std::optional<std::uint8_t> FatAttributes(const std::string& host_path) {
  const int fd = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::uint32_t attributes = 0;
  const bool ok = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
  close(fd);
  if (!ok) return std::nullopt;
  return static_cast<std::uint8_t>(attributes & (kReadOnly | kHidden | kSystem | kArchive));
}

// known is the entry's lstat when the caller has it: an entry that is no link needs no more.
std::optional<FoundFile> Describe(const std::string& host_dir, const std::string& name, bool fat,
                                  const std::optional<struct stat>& known = std::nullopt) {
  const std::string host_path = internal::JoinHost(host_dir, name);
  const bool no_link = known && !S_ISLNK(known->st_mode);
  struct stat st;
  if (no_link) {
    st = *known;
  } else if (stat(host_path.c_str(), &st) != 0) {
    return std::nullopt;  // a dangling link: no entry
  }
  FoundFile found;
  found.name = name;
  std::optional<std::uint8_t> fat_attributes;
  if (fat) fat_attributes = FatAttributes(host_path);
  if (fat_attributes) {
    found.attributes = *fat_attributes;
  } else {
    if (name.front() == '.') found.attributes |= kHidden;
    if ((st.st_mode & S_IWUSR) == 0) found.attributes |= kReadOnly;
    if (S_ISREG(st.st_mode)) found.attributes |= kArchive;
  }
  if (S_ISDIR(st.st_mode)) {
    found.attributes |= kDirectory;
    // A link to a folder can lead back up the tree: a search that walks the subfolders of a disk
    // must not follow it, so it is a system entry.
    struct stat link;
    if (!no_link && lstat(host_path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      found.attributes |= kSystem;
  } else if (!S_ISREG(st.st_mode)) {
    // Devices, pipes and sockets: an ordinary search must not hand them out to be read.
    found.attributes |= kSystem;
  } else {
    found.size = static_cast<std::uint32_t>(
        std::min<off_t>(st.st_size, std::numeric_limits<std::uint32_t>::max()));
  }
  internal::ToDosDateTime(st.st_mtime, found.date, found.time);
  return found;
}

bool Wanted(const FoundFile& found, std::uint8_t mask) {
  if (mask == kVolumeLabel) return (found.attributes & kVolumeLabel) != 0;
  return (found.attributes & kOnlyWhenAsked & ~mask) == 0;
}

// Where the folder part of a pattern ends: after its last separator, or after "X:".
std::size_t FolderLength(std::string_view pattern) {
  const std::size_t separator = pattern.find_last_of("\\/");
  if (separator != std::string_view::npos) return separator + 1;
  return pattern.size() >= 2 && pattern[1] == ':' ? 2 : 0;
}

}  // namespace

SearchFolder::SearchFolder() = default;
SearchFolder::~SearchFolder() = default;

int SearchFolder::Find(std::string_view dos_folder) {
  host_dir_.clear();
  kept_.reset();
  removable_root_.clear();
  const std::optional<internal::DosPath> folder = internal::ParseDosPath(dos_folder);
  if (!folder) return kPathNotFound;
  std::string host_dir = internal::HostPathOf(*folder);
  if (host_dir.empty() || !internal::IsHostDirectory(host_dir)) return kPathNotFound;
  fat_ = OnFatVolume(host_dir);
  kept_ = std::make_unique<internal::KeptFolder>(host_dir);
  host_dir_ = std::move(host_dir);
  if (GetDriveType(folder->drive) == kDriveRemovable)
    removable_root_ = *internal::DriveFolder(folder->drive);
  return kOk;
}

int DirSearch::First(std::string_view dos_pattern, std::uint8_t attribute_mask, FoundFile& found) {
  const std::size_t folder_length = FolderLength(dos_pattern);
  SearchFolder folder;
  folder.Find(dos_pattern.substr(0, folder_length));
  return First(folder, dos_pattern.substr(folder_length), attribute_mask, found);
}

int DirSearch::First(const SearchFolder& folder, std::string_view pattern,
                     std::uint8_t attribute_mask, FoundFile& found) {
  matches_.clear();
  next_ = 0;
  const std::string& host_dir = folder.host_dir_;
  if (host_dir.empty()) return kPathNotFound;
  const bool fat = folder.fat_;

  const auto consider = [&](const std::string& name,
                            const std::optional<struct stat>& known = std::nullopt) {
    if (name == "." || name == "..") return;
    if (std::optional<FoundFile> entry = Describe(host_dir, name, fat, known);
        entry && Wanted(*entry, attribute_mask))
      matches_.push_back(std::move(*entry));
  };
  if (pattern.empty() || pattern.find('\0') != std::string_view::npos) {
    // matches nothing
  } else if (!internal::HasWildcards(pattern)) {
    // Exactly one name: the entry a path with that name would open.
    std::optional<struct stat> exact_status;
    if (std::optional<std::string> name = internal::FindEntry(host_dir, pattern, &exact_status))
      consider(*name, exact_status);
  } else {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(host_dir.c_str()), closedir);
    if (!dir) return kPathNotFound;
    while (const dirent* entry = readdir(dir.get()))
      if (internal::MatchesDosPattern(pattern, entry->d_name)) consider(entry->d_name);
    std::sort(matches_.begin(), matches_.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  }
  if (matches_.empty()) return kFileNotFound;
  return Next(found);
}

int DirSearch::Next(FoundFile& found) {
  if (next_ >= matches_.size()) return kNoMoreFiles;
  found = matches_[next_++];
  return kOk;
}

}  // namespace tw::dos
