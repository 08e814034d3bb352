// The students and exercises lists of the main window, and the exercise selection.
#pragma once

#include <string_view>
#include <vector>

#include "text/short_text.h"

namespace tw {

// Rebuilds both lists for the every-student view from the viewed file.
void RebuildLists();
// Turns the view to the data file and rebuilds both lists from it.
void ShowDataFile();
// The exercises of the ini file viewed that the every-student view lists, in file order: the
// selected ones, or all but those a legacy done-flags string (DoneFlagsOf) hides.
std::vector<Text> ExercisesOfTheView(const Text& viewed, const Text& done_flags);
// The done-flags string of the viewed file in Quillfen mode; empty in Vorendale mode.
Text DoneFlagsOf(const Text& viewed);
// kSelectedExercisesRadio: the highlighted exercises become the selection, stored in the data file.
void SelectHighlightedExercises();
// Adds the selected exercises of the data file that the exercises list lacks: as bare names, or
// (with_score) as name + " = " + "0%".
void AddMissingSelectedExercises(bool with_score);
// No selection: the lists show all exercises, and "all exercises" is checked.
void ViewAllExercises();

}  // namespace tw
