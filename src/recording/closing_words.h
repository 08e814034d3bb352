// The words that close a recording of one disk, when the recording left
// something out.
#pragma once

#include "text/short_text.h"

namespace tw {

// The result message of a recording that left not_recorded out of the data file
// (of which the teacher was warned): its "I recorded the scores." says what is
// missing ("I recorded the scores except a score of Jo, Bo."), and a message
// that names the student gets that sentence after its first one. Empty (the
// handler's own success words) gets the sentence alone; "No SCORE file", a mode
// switch marker and a message with nothing left out stay as they are.
Text WithWhatWasNotRecorded(const Text &message, const Text &not_recorded);

}  // namespace tw
