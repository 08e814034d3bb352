// The Vorendale half of RecordScores: the viewed student file's students and exercises in the
// lists, new exercises numbered in the data file, and every student's scores merged into it.
#pragma once

#include <vector>

#include "text/short_text.h"

namespace tw {

// Records the viewed file (Views().viewed_file) into the data file at FixedDataFilePath(); the
// caller holds the batch on the data file. Returns the teacher's warnings, one a message box, else
// none: exercises that could not get a set number, and students left out because the data file's
// names list has no room for them or their name cannot be a key (the same for exercise names).
std::vector<Text> RecordVorendaleScores();

}  // namespace tw
