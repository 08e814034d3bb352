// "Undo last change of the data file": the data file of the boxes goes back to the version its
// newest backup kept, once the teacher agrees, and only while the file is still what that change
// left. The undo keeps what it replaces, so it can be undone in turn.
#pragma once

namespace tw {

void UndoDataFileChange();

}  // namespace tw
