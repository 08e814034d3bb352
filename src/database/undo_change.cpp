#include "database/undo_change.h"

#include <string>

#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/lists.h"
#include "platform/dos_fs.h"
#include "shell/data_file_lock.h"
#include "shell/profile.h"
#include "shell/window_services.h"

namespace tw {

namespace {

constexpr std::string_view kAction = "undo the last change of the data file";

bool SameBackup(const std::optional<FoundBackup>& a, const FoundBackup& b) {
  return a && a->stem == b.stem;
}

// The file as it is now, compared with what the change left; the program's own copy of the file
// is used, and read again only when another program changed it.
bool UnchangedSince(const Text& path, const FoundBackup& last) {
  const std::optional<Fingerprint> now = DataFileFingerprint(path.view());
  return now && *now == *last.facts.after;
}

bool Restore(const Text& path, const FoundBackup& last, const std::string& kept) {
  if (!last.facts.before.present) return dos::DeleteFile(path) == dos::kOk;
  return ProfileReplaceWhole(path, kept);
}

// Under the data file's lock: false when the teacher was told why nothing was undone.
bool UndoUnderLock(const Text& path, const FoundBackup& asked) {
  const std::string file = BackupPathOf(path);
  // The check and the backup of the undo share one look at the file.
  ProfileBatch holding(path);
  // Another copy of the program may have changed the file since the question was asked.
  const std::optional<FoundBackup> last = LastBackup(path);
  if (!SameBackup(last, asked) || !UnchangedSince(path, asked)) {
    ShowMessage("The data file " + file + " was changed after " + DescribeChange(asked.facts) +
                ", so I didn't undo that change.");
    return false;
  }
  std::string kept;
  if (asked.facts.before.present && !ReadKeptBytes(asked, kept)) {
    ShowMessage("I couldn't read the copy of " + file + " kept in the folder " +
                std::string(kBackupFolder) + ", so I didn't undo the change.");
    return false;
  }
  DataFileBackup backup(path, BackupOperation::kUndo, asked.facts.subject, asked.facts.time);
  if (!backup.Kept()) {
    ShowMessage(backup.FailureMessage(kAction));
    return false;
  }
  holding.Finish();
  const bool restored = Restore(path, asked, kept);
  backup.Finish();
  if (!restored) {
    ShowMessage("I couldn't write the data file " + file +
                ", so I didn't undo the change. Is the disk full or write-protected?");
  }
  return restored;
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
  {
    const DataFileLock lock(path, kAction);
    if (!lock.ok()) return;
    UndoUnderLock(path, *last);
  }
  // The lists show the data file as it now is.
  ShowDataFile();
}

}  // namespace tw
