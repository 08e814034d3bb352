#include "database/data_file_backups.h"

#include <algorithm>
#include <vector>

#include "core/profile.h"
#include "core/window_services.h"
#include "dos/dos_fs.h"
#include "text/ascii_case.h"
#include "win/desktop.h"

namespace tw {

namespace {

constexpr std::string_view kFactsExtension = ".ini";
constexpr std::string_view kBytesExtension = ".bak";

std::string BackupFile(std::string_view stem, std::string_view extension) {
  return std::string(kBackupFolder) + "\\" + std::string(stem) + std::string(extension);
}

// The stems in the folder that begin with tag, in name order (which is their order in time).
std::vector<std::string> StemsOfTag(const std::string& tag) {
  std::vector<std::string> stems;
  dos::DirSearch search;
  dos::FoundFile found;
  for (int error = search.First(BackupFile(tag + "_*", ""), 0, found); error == dos::kOk;
       error = search.Next(found)) {
    const std::string_view name = found.name;
    if (name.size() > 4 && (name.ends_with(kFactsExtension) || name.ends_with(kBytesExtension))) {
      stems.emplace_back(name.substr(0, name.size() - 4));
    }
  }
  std::sort(stems.begin(), stems.end());
  stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
  return stems;
}

std::optional<BackupFacts> ReadFacts(std::string_view stem) {
  std::string bytes;
  if (!dos::ReadWholeFile(BackupFile(stem, kFactsExtension), bytes)) return std::nullopt;
  return ParseFacts(std::move(bytes));
}

// Every backup of the data file whose facts name file, oldest first.
std::vector<FoundBackup> BackupsOf(const std::string& file) {
  std::vector<FoundBackup> backups;
  const std::string tag = BackupFileTag(file);
  for (std::string& stem : StemsOfTag(tag)) {
    if (!ParseBackupStem(stem, tag)) continue;
    std::optional<BackupFacts> facts = ReadFacts(stem);
    if (facts && facts->file == file) backups.push_back({std::move(stem), std::move(*facts)});
  }
  return backups;
}

void RemoveBackup(std::string_view stem) {
  dos::DeleteFile(BackupFile(stem, kBytesExtension));
  dos::DeleteFile(BackupFile(stem, kFactsExtension));
}

void RemoveOldVersions(const std::string& file, std::string_view current) {
  std::vector<StoredBackup> stored;
  for (const FoundBackup& backup : BackupsOf(file)) {
    stored.push_back({backup.stem, backup.facts.after.has_value()});
  }
  for (const std::string& stem : StemsToRemove(stored, current)) RemoveBackup(stem);
}

// The data file as the program holds it now; nullopt when it cannot be read.
std::optional<Fingerprint> CurrentFingerprint(std::string_view dos_path, std::string_view& bytes) {
  switch (ProfileView(dos_path, bytes)) {
    case ini::FileState::kMissing:
      return kAbsentFile;
    case ini::FileState::kUnreadable:
      return std::nullopt;
    case ini::FileState::kPresent:
      break;
  }
  return FingerprintOf(bytes);
}

}  // namespace

std::optional<Fingerprint> DataFileFingerprint(std::string_view dos_path) {
  std::string_view bytes;
  return CurrentFingerprint(dos_path, bytes);
}

std::string BackupPathOf(std::string_view dos_path) {
  std::string path = dos::FullDosPath(dos_path);
  for (char& c : path) c = AsciiUpper(c);
  return path;
}

DataFileBackup::DataFileBackup(std::string_view dos_path, BackupOperation operation,
                               std::string_view subject, std::string_view undone_time)
    : path_(dos_path) {
  std::string_view bytes;
  const std::optional<Fingerprint> before = CurrentFingerprint(dos_path, bytes);
  if (!before) return;  // nothing to keep: the operation cannot change the file either
  facts_.file = BackupPathOf(dos_path);
  facts_.operation = operation;
  facts_.subject = subject;
  facts_.undone_time = undone_time;
  const win::LocalTime now = win::Services().Now();
  facts_.time = FactsTime(now);
  facts_.before = *before;
  // The copies give away nothing that the data file withholds (through a link, its target's).
  permissions_ = dos::CopyPermissions(dos_path);

  // The folder is its owner's alone; one already there is fine, anything else fails below.
  dos::MakeDirectory(kBackupFolder, 0700);
  // The facts go first, so that a program stopped between the two writes leaves a backup that
  // is known to be incomplete. Neither write goes through the parsed files, so bytes stays valid.
  kept_ = TakeStem(BackupFileTag(facts_.file), BackupTimeStamp(now), operation);
  if (kept_ && before->present) {
    kept_ = dos::ReplaceFile(BackupFile(stem_, kBytesExtension), bytes, permissions_);
    if (!kept_) {
      cause_ = WriteFailureCause();
      dos::DeleteFile(BackupFile(stem_, kFactsExtension));
    }
  }
  open_ = kept_;
}

bool DataFileBackup::TakeStem(const std::string& tag, const std::string& stamp,
                              BackupOperation operation) {
  std::vector<std::string> stems = StemsOfTag(tag);
  // Another copy of the program changing another data file of the same name holds another lock:
  // the facts are created only where no file has the name, and a name taken meanwhile is skipped.
  for (int attempt = 0; attempt < 10; ++attempt) {
    stem_ = NewBackupStem(tag, stamp, operation, stems);
    if (stem_.empty()) break;
    const int created =
        dos::CreateNewFile(BackupFile(stem_, kFactsExtension), FactsBytes(facts_), permissions_);
    if (created == dos::kOk) return true;
    if (created != dos::kFileExists) {
      cause_ = WriteFailureCause();
      return false;
    }
    stems.push_back(stem_);
  }
  cause_ = "Other copies of the program took every name I tried for the copy.";
  return false;
}

std::string DataFileBackup::FailureMessage(std::string_view action) const {
  // A search that passes folders over finds what stands in the folder's place.
  dos::DirSearch search;
  dos::FoundFile found;
  const bool file_in_place = search.First(kBackupFolder, dos::kHidden | dos::kSystem, found) == 0;
  const std::string cause = file_in_place ? "A file has the name of that folder." : cause_;
  return "I couldn't keep a copy of " + BackupPathOf(path_) + " in the folder " +
         std::string(kBackupFolder) + ", so I didn't " + std::string(action) + ". " + cause;
}

void DataFileBackup::Finish() {
  if (!open_) return;
  open_ = false;
  const std::optional<Fingerprint> after = DataFileFingerprint(path_);
  if (!after || *after == facts_.before) {
    RemoveBackup(stem_);  // nothing changed, nothing to undo
    return;
  }
  facts_.after = *after;
  if (!dos::ReplaceFile(BackupFile(stem_, kFactsExtension), FactsBytes(facts_))) {
    ShowMessage("I couldn't finish the copy of " + BackupPathOf(path_) +
                " kept in the folder " + std::string(kBackupFolder) +
                ", so this change cannot be undone.");
    return;
  }
  RemoveOldVersions(facts_.file, stem_);
}

std::optional<FoundBackup> LastBackup(std::string_view dos_path) {
  std::vector<FoundBackup> backups = BackupsOf(BackupPathOf(dos_path));
  for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
    if (it->facts.after) return std::move(*it);
  }
  return std::nullopt;
}

std::vector<FoundBackup> CompleteBackups(std::string_view dos_path) {
  std::vector<FoundBackup> complete;
  std::vector<FoundBackup> backups = BackupsOf(BackupPathOf(dos_path));
  for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
    if (it->facts.after) complete.push_back(std::move(*it));
  }
  return complete;
}

FollowUpWrite::FollowUpWrite(std::string_view dos_path) : path_(dos_path) {
  std::vector<FoundBackup> backups = BackupsOf(BackupPathOf(dos_path));
  // Inside an operation (its backup still incomplete) the write is part of that operation.
  if (backups.empty() || !backups.back().facts.after) return;
  last_ = std::move(backups.back());
  const std::optional<Fingerprint> now = DataFileFingerprint(dos_path);
  if (!now || *now != *last_->facts.after) last_.reset();
}

void FollowUpWrite::Finish() {
  if (!last_) return;
  const std::optional<Fingerprint> now = DataFileFingerprint(path_);
  if (now && *now != *last_->facts.after) {
    last_->facts.after = *now;
    // Silent when it fails: the last change then only looks changed since, and is not undone.
    dos::ReplaceFile(BackupFile(last_->stem, kFactsExtension), FactsBytes(last_->facts));
  }
  last_.reset();
}

unsigned KeptPermissions(const FoundBackup& backup) {
  return dos::CopyPermissions(BackupFile(backup.stem, kBytesExtension));
}

bool ReadKeptBytes(const FoundBackup& backup, std::string& bytes) {
  return dos::ReadWholeFile(BackupFile(backup.stem, kBytesExtension), bytes) &&
         FingerprintOf(bytes) == backup.facts.before;
}

}  // namespace tw
