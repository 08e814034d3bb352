// The Quillfen score-file view: the one reader of a student disk's "score.qf" (or the score*.mac
// beside it). Lines whose check characters fail are never used; each raises a warning quoting it.
#pragma once

namespace tw {

enum class QuillfenForm {
  kListing,     // fills both lists and their captions from the file
  kRecording,   // also merges every better level into the data file at FixedDataFilePath()
  kOneStudent,  // the current student's levels in list 172, the summary in caption 190
  kReport,      // leaves the current student's levels, by code index, as the current scores
};

// Reads the viewed file (Views().viewed_file) in the given form.
void ReadQuillfenScores(QuillfenForm form);

}  // namespace tw
