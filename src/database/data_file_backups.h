// Backups of data files: before a record, a delete or a conversion changes a data file, the
// version it replaces is kept in the backup folder (backup_names.h), the newest kKeptVersions of
// each data file, so that the last change can be undone (undo_change.h).
//
// The operation holds the data file's lock (and opens its batch, when it has one) first; then
//   DataFileBackup backup(path, BackupOperation::kDelete, name);
//   if (!backup.Kept()) { ShowMessage(backup.FailureMessage("erase ...")); change nothing; }
//   ... the change ...
//   backup.Finish();  // once the change is on the disk (or failed), still under the lock
// The backup's bytes are the program's own copy of the data file (ProfileView), never a second
// read of it; the facts and the bytes are each written whole and flushed before the change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/backup_facts.h"

namespace tw {

class DataFileBackup {
 public:
  DataFileBackup(std::string_view dos_path, BackupOperation operation,
                 std::string_view subject = {}, std::string_view undone_time = {});
  DataFileBackup(const DataFileBackup&) = delete;
  DataFileBackup& operator=(const DataFileBackup&) = delete;

  // False when the backup could not be written: the operation must leave the file as it is. A
  // file the program cannot read has nothing to keep, and its operation fails on its own.
  bool Kept() const { return kept_; }
  // "I couldn't keep a copy of ... so I didn't " + action + ". " and the cause.
  std::string FailureMessage(std::string_view action) const;
  // For a recording, whose student is known once the disk was read.
  void SetSubject(std::string_view subject) { facts_.subject = subject; }
  // Looks at the file as the program now holds it: when the operation changed it, completes the
  // backup with what the file is now and removes the versions beyond kKeptVersions; when it did
  // not, removes the backup. The teacher is told when the backup cannot be completed (that
  // change then cannot be undone). A backup never finished (a run that ended in the middle of
  // the operation) stays incomplete: no undo takes it, and the next change of the file removes it.
  void Finish();

 private:
  bool TakeStem(const std::string& tag, const std::string& stamp, BackupOperation operation);
  std::string path_;
  std::string stem_;
  BackupFacts facts_;
  unsigned permissions_ = 0600;  // of the files of the backup
  std::string cause_;            // why the backup could not be written
  bool kept_ = true;
  bool open_ = false;  // a backup was written and waits for Finish
};

// A complete backup of a data file: one that can be undone.
struct FoundBackup {
  std::string stem;
  BackupFacts facts;
};
// The newest complete backup of the data file at dos_path, if any.
std::optional<FoundBackup> LastBackup(std::string_view dos_path);
// Every complete backup of the data file at dos_path, newest first: the versions it can go back
// to.
std::vector<FoundBackup> CompleteBackups(std::string_view dos_path);

// A write of the program's own to a data file that is no operation of its own: the set table a
// list build installs, the stored selection of exercises. When the file's newest backup says the
// file is as that change left it, the backup moves on to the file as the write leaves it, so that
// the program's own write does not make the file look changed since the change (an undo then
// takes the write back too). Taken before the write, finished after it.
class FollowUpWrite {
 public:
  explicit FollowUpWrite(std::string_view dos_path);
  void Finish();

 private:
  std::string path_;
  std::optional<FoundBackup> last_;  // the backup to move on
};

// The data file at dos_path as the program now holds it (ProfileView): kAbsentFile when it is
// missing, nullopt when it cannot be read.
std::optional<Fingerprint> DataFileFingerprint(std::string_view dos_path);
// The bytes a backup kept of its data file; false when they are gone or not what was kept.
bool ReadKeptBytes(const FoundBackup& backup, std::string& bytes);
// The permissions a data file put back from the backup gets where it is made anew: those the
// kept bytes have.
unsigned KeptPermissions(const FoundBackup& backup);
// The data file's path as the facts name it: full, upper-cased.
std::string BackupPathOf(std::string_view dos_path);

}  // namespace tw
