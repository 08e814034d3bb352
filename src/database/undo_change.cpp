#include "database/undo_change.h"

#include <string>

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/lists.h"
#include "dos/dos_fs.h"

namespace tw {

namespace {

// The words of the teacher's messages for each way back.
struct WayBack {
  BackupOperation operation;
  std::string_view action;   // for the lock and the backup: "I couldn't keep a copy ... didn't ..."
  std::string_view refused;  // "..., so I didn't " + refused + "."
  std::string_view not_done;
};
constexpr WayBack kUndo{BackupOperation::kUndo, "undo the last change of the data file",
                        "undo that change", "undo the change"};
constexpr WayBack kRestore{BackupOperation::kRestore,
                           "restore an older version of the data file",
                           "put back the older version", "put back the older version"};

bool SameBackup(const std::optional<FoundBackup>& a, const FoundBackup& b) {
  return a && a->stem == b.stem;
}

// The file as it is now, compared with what the change left; the program's own copy of the file
// is used, and read again only when another program changed it.
bool UnchangedSince(const Text& path, const FoundBackup& last) {
  const std::optional<Fingerprint> now = DataFileFingerprint(path.view());
  return now && *now == *last.facts.after;
}

// Through a link: a data file linked into a shared folder stays linked.
bool Restore(const Text& path, const FoundBackup& target, const std::string& kept) {
  if (!target.facts.before.present) return dos::DeleteReplacedFile(path) == dos::kOk;
  return ProfileReplaceWhole(path, kept, KeptPermissions(target));
}

// Under the data file's lock: the version from before target's change goes back, while the file
// is still as the newest change left it. False when the teacher was told why nothing changed.
bool PutBackUnderLock(const Text& path, const FoundBackup& newest, const FoundBackup& target,
                      const WayBack& way) {
  const std::string file = BackupPathOf(path);
  // The check and the backup of the way back share one look at the file.
  ProfileBatch holding(path);
  // Another copy of the program may have changed the file since the question was asked.
  const std::optional<FoundBackup> last = LastBackup(path);
  if (!SameBackup(last, newest) || !UnchangedSince(path, newest)) {
    ShowMessage("The data file " + file + " was changed after " + DescribeChange(newest.facts) +
                ", so I didn't " + std::string(way.refused) + ".");
    return false;
  }
  std::string kept;
  if (target.facts.before.present && !ReadKeptBytes(target, kept)) {
    ShowMessage("I couldn't read the copy of " + file + " kept in the folder " +
                std::string(kBackupFolder) + ", so I didn't " + std::string(way.not_done) + ".");
    return false;
  }
  DataFileBackup backup(path, way.operation, target.facts.subject, target.facts.time);
  if (!backup.Kept()) {
    ShowMessage(backup.FailureMessage(way.action));
    return false;
  }
  holding.Finish();
  const bool restored = Restore(path, target, kept);
  const std::string cause = restored ? "" : WriteFailureCause();
  backup.Finish();
  if (!restored) {
    ShowMessage("I couldn't write the data file " + file + ", so I didn't " +
                std::string(way.not_done) + ". " + cause);
  }
  return restored;
}

void PutBack(const Text& path, const FoundBackup& newest, const FoundBackup& target,
             const WayBack& way) {
  {
    const DataFileLock lock(path, way.action);
    if (!lock.ok()) return;
    PutBackUnderLock(path, newest, target, way);
  }
  // The lists show the data file as it now is.
  ShowDataFile();
}

}  // namespace

void UndoDataFileChange() {
  const Text path = DataFilePath();
  const std::optional<FoundBackup> last = LastBackup(path);
  if (!last) {
    ShowMessage("There is no change of the data file " + BackupPathOf(path) + " that I could undo.");
    return;
  }
  const int answer = AskUser("Do you want me to undo the last change of the data file " +
                                 BackupPathOf(path) + ", " + DescribeChange(last->facts) + "?",
                             win::MB_YESNO | win::MB_ICONQUESTION);
  if (answer != win::IDYES) return;
  PutBack(path, *last, *last, kUndo);
}

void RestoreDataFileVersion(const FoundBackup& newest, const FoundBackup& target) {
  PutBack(DataFilePath(), newest, target, kRestore);
}

}  // namespace tw
