// The students and exercises lists of the main window, and the exercise selection.
#pragma once

#include <string_view>

#include "platform/short_text.h"

namespace tw {

// Rebuilds both lists for the every-student view from the viewed file.
void RebuildLists();
// kSelectedExercisesRadio: the highlighted exercises become the selection, stored in the data file.
void SelectHighlightedExercises();
// Adds the selected exercises of the data file that the exercises list lacks: as bare names, or
// (with_score) as name + " = " + "0%".
void AddMissingSelectedExercises(bool with_score);
// No selection: the lists show all exercises, and "all exercises" is checked.
void ViewAllExercises();

}  // namespace tw
