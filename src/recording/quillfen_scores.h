// The Quillfen score-file view: the one reader of a student disk's "score.qf" (or the score*.mac
// beside it). Lines whose check characters fail are never used; each raises a warning quoting it,
// within the budget of the command (recording/warning_budget.h).
#pragma once

#include <string>
#include <vector>

#include "text/short_text.h"

namespace tw {

enum class QuillfenForm {
  kListing,     // fills both lists and their captions from the file
  kRecording,   // also merges every better level into the data file at FixedDataFilePath()
  kOneStudent,  // the current student's levels in the exercises list, the summary in its caption
  kReport,      // leaves the current student's levels, by code index, as the current scores
};

// Reads the viewed file (Views().viewed_file) in the given form.
void ReadQuillfenScores(QuillfenForm form);

// The report form for a whole list of students in one reading of the viewed file: the levels by
// code index (212 characters, "0" for none) of each student, in the order given; the same as the
// report form run once per student, its warnings raised once. Every string is all "0" when no
// file could be opened. Leaves the current student and the current scores as they were.
std::vector<Text> ReadQuillfenClassLevels(const std::vector<std::string>& students);

}  // namespace tw
