// "Restore an older version of the data file...": the versions that the backups keep of the data
// file of the boxes, newest first, each named by the change that followed it and its time; the one
// chosen goes back once the teacher agrees, under the rules of an undo (undo_change.h).
#pragma once

namespace tw {

void RestoreOlderVersion();

}  // namespace tw
