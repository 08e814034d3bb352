// The Vorendale half of RecordScores: the viewed student file's students and exercises in the
// lists, new exercises numbered in the data file, and every student's scores merged into it.
#pragma once

#include "platform/short_text.h"

namespace tw {

// Records the viewed file (Views().viewed_file) into the data file at FixedDataFilePath(); the
// caller holds the batch on the data file. Returns the teacher's warning when an exercise could
// not get a set number, else "".
Text RecordVorendaleScores();

}  // namespace tw
