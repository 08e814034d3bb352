#pragma once

#include <vector>

#include "text/short_text.h"

namespace tw {

// Folds the Vorendale student disk's "score.vd" into its "vd.vd", in one batch: new exercises get
// set numbers, each student keeps the best score per exercise, and every best score gets its check
// character. Acts only in Vorendale mode, with the student disk viewed, on a disk path that names a
// drive or folder. "score.vd" is only read, so folding it again changes nothing.
//
// Returns the teacher's warnings, one a message box, else none: when exercises were left out
// because "vd.vd" holds the most set numbers it can, when lines of new students were left out
// because the key list of "Names" would no longer hold their names (a hostile disk of endless names
// thus adds a bounded amount), and when lines were left out because a student or exercise name
// cannot be an ini key. Each is a whole sentence that names the first left out while the box has
// room. Lines that are empty, too short, score below 0 or above 100 percent, lack a TAB or have an
// exercise name that is empty once its blanks are gone are passed over without a word.
//
// A missing "score.vd" is no failure. One that cannot be read, a "vd.vd" that cannot be read, and
// new scores that cannot be written into "vd.vd" (a write-protected or full disk) are: the warning
// then says so, and "vd.vd" lacks the new scores.
//
// left_out receives what the warning names as left out ("a score of Ng, Cy"), "" when nothing was.
enum class FoldOutcome { kDone, kNotTakenIn };
std::vector<Text> ConvertScoreFile(FoldOutcome& outcome, Text& left_out);
std::vector<Text> ConvertScoreFile();

// The fold as a command runs it, telling the teacher at most once a command (its warning budget)
// and disk. Record is told everything; a view, which records nothing, only why the disk's new
// scores are not taken in: the lines left out are said when the disk is recorded. left_out, when
// given, receives what the fold left out, as ConvertScoreFile gives it.
enum class FoldFor { kRecord, kView };
FoldOutcome FoldScoreFile(FoldFor purpose, Text* left_out = nullptr);

}  // namespace tw
