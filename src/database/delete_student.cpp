/*
 * Erases one student's key from the "Names" section of the current data file after a yes/no
 * question, then rebuilds the lists. Lock, batch and backup are opened in that order, and the key
 * is deleted only once the backup is kept.
 */
#include "database/delete_student.h"

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "text/text_ops.h"

namespace tw {

void DeleteStudent() {
  const win::Control& students = StudentsList();
  const int selected = students.GetCurSel();
  if (selected < 0) {
    ShowMessage("Highlight the name of the student whose scores you want to erase.");
    return;
  }
  const Text name(students.GetItemText(selected));
  // Taken once, so that the question, the lock, the backup and the delete all mean the same file.
  const Text path = DataFilePath();
  const int answer = AskUser("Do you want to erase the scores of " + name +
                                 " from the score data file " + UpperCopy(path) + "?",
                             win::MB_YESNO | win::MB_ICONEXCLAMATION);
  if (answer != win::IDYES) return;
  {
    const Text action = "erase the scores of " + name;
    const DataFileLock lock(path, action);
    if (!lock.ok()) return;
    ProfileBatch batch(path);
    DataFileBackup backup(path, BackupOperation::kDelete, name);
    if (!backup.Kept()) {
      ShowMessage(backup.FailureMessage(action));
      return;
    }
    // Keys match in any letter case, so the student goes however the file spells the name.
    const bool deleted = ProfileDeleteKey(path, "Names", name);
    // Finish stands first in the condition, so the batch is finished even when the delete failed.
    const bool erased = batch.Finish() && deleted;
    // Fetched before backup.Finish(), whose own file work could replace the cause.
    const std::string cause = erased ? "" : WriteFailureCause();
    // Needed after a failure too: it compares the file with its earlier state and removes the
    // backup when nothing changed.
    backup.Finish();
    if (!erased) {
      if (ProfileUnreadable(path)) {
        ShowMessage("I couldn't read the data file " + UpperCopy(path) + ", so I didn't erase the "
                    "scores of " + name + ". " + ReadFailureCause(path));
      } else {
        ShowMessage("I couldn't erase the scores of " + name + " from " + UpperCopy(path) + ". " +
                    cause);
      }
    }
  }
  // Outside the block, so the lock object is gone by now; a failed erase also gets here, the early
  // returns do not.
  RebuildLists();
}

}  // namespace tw
