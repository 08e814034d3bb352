#pragma once

#include "platform/short_text.h"

namespace tw {

// Folds the Vorendale student disk's "score.vd" into its "vd.vd", in one batch: new exercises get
// set numbers, each student keeps the best score per exercise, and every best score gets its check
// character. Acts only in Vorendale mode, with the student disk viewed, on a disk path that names a
// drive or folder. "score.vd" is only read, so folding it again changes nothing.
//
// Returns the teacher's warning, else "": when an exercise was left out because "vd.vd" holds the
// most set numbers it can (the first such exercise is named), and when lines of new students were
// left out because the key list of "Names" would no longer hold their names (the first such
// student is named and the lines are counted); a hostile disk of endless names thus adds a bounded
// amount. Lines that are empty, too short, score below 0 or above 100 percent, lack a TAB, have an
// exercise name that is empty once its blanks are gone, or names that cannot be ini keys are
// passed over without a word.
Text ConvertScoreFile();

}  // namespace tw
