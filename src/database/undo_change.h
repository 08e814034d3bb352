// "Undo last change of the data file": the data file of the boxes goes back to the version its
// newest backup kept, once the teacher agrees, and only while the file is still what that change
// left. The undo keeps what it replaces, so it can be undone in turn.
#pragma once

#include "database/data_file_backups.h"

namespace tw {

void UndoDataFileChange();

// The way back of "Restore an older version" once the teacher chose and agreed: under the data
// file's lock, the version from before target's change goes back, while the file is still as the
// newest change left it; kept as a change of its own, so an undo takes it back. The lists then
// show the data file.
void RestoreDataFileVersion(const FoundBackup& newest, const FoundBackup& target);

}  // namespace tw
