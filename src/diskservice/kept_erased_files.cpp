#include "diskservice/kept_erased_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/program_state.h"
#include "core/window_services.h"
#include "database/backup_facts.h"
#include "database/backup_names.h"
#include "win/desktop.h"

namespace tw {

namespace {

std::string InFolder(std::string_view folder, std::string_view name) {
  return std::string(folder) + "\\" + std::string(name);
}

// "A:\SCORE.VD" and "A:\VD.VD", or "A:\SCORE.VD, A:\VD.VD and A:\NAME.QF".
std::string Listed(const std::vector<std::string>& paths) {
  std::string text;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i > 0) text += i + 1 == paths.size() ? " and " : ", ";
    text += paths[i];
  }
  return text;
}

struct ErasedDisk {
  std::string name;
  std::uint64_t bytes = 0;
};

// The erased disks' folders, oldest first (their names are times), with the bytes of each.
std::vector<ErasedDisk> ErasedDisks() {
  std::vector<ErasedDisk> disks;
  dos::DirSearch search;
  dos::FoundFile found;
  for (int rc = search.First(InFolder(kErasedFolder, "*"), dos::kDirectory, found); rc == dos::kOk;
       rc = search.Next(found)) {
    if (!(found.attributes & dos::kDirectory)) continue;
    ErasedDisk disk{found.name};
    dos::DirSearch files;
    dos::FoundFile file;
    for (int f = files.First(InFolder(InFolder(kErasedFolder, found.name), "*"), 0, file);
         f == dos::kOk; f = files.Next(file))
      disk.bytes += file.size;
    disks.push_back(std::move(disk));
  }
  std::sort(disks.begin(), disks.end(),
            [](const ErasedDisk& a, const ErasedDisk& b) { return a.name < b.name; });
  return disks;
}

void RemoveErasedDisk(std::string_view name) {
  const std::string folder = InFolder(kErasedFolder, name);
  std::vector<std::string> files;
  dos::DirSearch search;
  dos::FoundFile found;
  for (int rc = search.First(InFolder(folder, "*"), dos::kHidden | dos::kSystem, found);
       rc == dos::kOk; rc = search.Next(found))
    files.push_back(found.name);
  for (const std::string& file : files) dos::DeleteFile(InFolder(folder, file));
  dos::RemoveDirectory(folder);
}

}  // namespace

bool ErasedFilesKeeper::MakeFolder() {
  if (!folder_.empty()) return true;
  // The pupils' files are the owner's alone, as the data files' backups; folders already there are
  // fine: the next step tells.
  dos::MakeDirectory(kBackupFolder, 0700);
  dos::MakeDirectory(kErasedFolder, 0700);
  // "YYYYMMDD-HHMMSS-NNN" after the newest erase: the order of the names is the order of the
  // erases, also when the clock was set back.
  std::string stamp = BackupTimeStamp(win::Services().Now());
  int sequence = 0;
  const std::vector<ErasedDisk> disks = ErasedDisks();
  if (!disks.empty() && disks.back().name.size() == stamp.size() + 4 &&
      disks.back().name.substr(0, stamp.size()) >= stamp) {
    stamp = disks.back().name.substr(0, stamp.size());
    sequence = std::atoi(disks.back().name.c_str() + stamp.size() + 1) + 1;
  }
  // Names never run out: past a second's thousand numbers, the next second's follow.
  for (int attempt = 0; attempt < 100; ++attempt, ++sequence) {
    if (sequence > 999) {
      stamp = NextSecond(stamp);
      if (stamp.empty()) return false;
      sequence = 0;
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d", sequence);
    const std::string folder = InFolder(kErasedFolder, stamp + suffix);
    if (!dos::MakeDirectory(folder, 0700)) continue;  // another copy of the program took the name
    folder_ = folder;
    return true;
  }
  return false;
}

bool ErasedFilesKeeper::Keep(std::string_view path, const dos::FoundFile& found) {
  std::string bytes;
  if (found.size > kLargestKeptFile) {
    too_large_.emplace_back(path);
    return false;
  }
  std::uint16_t date = 0, time = 0;
  const bool dated = dos::GetFileDateTime(path, date, time);
  // The size is looked at again: the file may have grown since it was found.
  if (!dos::ReadWholeFile(path, bytes) || bytes.size() > kLargestKeptFile || !MakeFolder() ||
      !dos::ReplaceFile(InFolder(folder_, found.name), bytes)) {
    not_written_.emplace_back(path);
    return false;
  }
  if (dated) dos::SetFileDateTime(InFolder(folder_, found.name), date, time);
  return true;
}

void ErasedFilesKeeper::Finish() {
  if (!not_written_.empty()) {
    ShowMessage("I didn't erase " + Listed(not_written_) +
                ", because I couldn't keep a copy in the folder " + kErasedFolder +
                " first. Is the disk of that folder full or write-protected?");
  }
  if (!too_large_.empty()) {
    ShowMessage("I didn't erase " + Listed(too_large_) +
                ": a name or score file of a tutor is never that large, so it may be no file of "
                "the tutor's.");
  }
  if (folder_.empty()) return;
  const std::string note = "Erased from " + disk_ + " on " + FactsTime(win::Services().Now()) +
                           " (" + TutorName(State().mode) + ").\r\n";
  dos::ReplaceFile(InFolder(folder_, "erased.txt"), note);
  const std::vector<ErasedDisk> disks = ErasedDisks();
  std::uint64_t bytes = 0;
  int kept = 0;
  bool full = false;
  // From the newest back: once the bounds are reached, every older disk goes.
  for (auto it = disks.rbegin(); it != disks.rend(); ++it) {
    const bool current = InFolder(kErasedFolder, it->name) == folder_;
    full = full ||
           (!current && (kept + 1 > kKeptErasedDisks || bytes + it->bytes > kKeptErasedBytes));
    if (full && !current) {
      RemoveErasedDisk(it->name);
      continue;
    }
    bytes += it->bytes;
    ++kept;
  }
}

}  // namespace tw
