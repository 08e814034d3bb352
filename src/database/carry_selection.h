#pragma once

namespace tw {

// Recomputes the viewed selection flags for the viewed file from the data-file selection flags,
// matching exercises by name: set numbers differ between files, names do not. An exercise missing
// from either file, or without a valid set number in it, stays unselected.
void CarrySelectionOver();

}  // namespace tw
