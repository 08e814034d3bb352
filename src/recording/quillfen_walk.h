// The one walk over the lines of an opened score.qf that every form of the Quillfen score-file
// view shares: which lines count, which are never used, and which warn.
#pragma once

#include "database/code_table.h"
#include "database/data_file.h"
#include "dos/dos_fs.h"
#include "recording/left_out_scores.h"
#include "recording/quillfen_line.h"
#include "recording/warning_budget.h"
#include "text/short_text.h"

namespace tw {

// A known code and a level digit (the tutor writes digits only): a line that holds a level.
inline bool HoldsLevel(const QuillfenScore& score) {
  return CodeIndex(score.code) != 0 && score.level >= '0' && score.level <= '9';
}

// Reads every line of reader. A score line whose student can be a key of "Names" goes first to
// takes(score): false passes it over without a word. A line whose check characters fail is never
// used; it raises its warning when warns is set (the file's first reading in the command) and
// warns_of(score) agrees. A checked line that holds a level goes to use(score, k), k its code
// index. A line of a student whose name cannot be a key is passed over; when it is a checked line
// that holds a level, unstorable (when given) counts it. An empty name is no student at all.
template <typename Takes, typename WarnsOf, typename Use>
void WalkCheckedLines(dos::TextFileReader& reader, bool warns, Takes&& takes, WarnsOf&& warns_of,
                      Use&& use, LeftOutScores* unstorable = nullptr) {
  Text line;
  while (reader.ReadLine(line)) {
    if (!IsQuillfenScoreLine(line)) continue;
    const QuillfenScore score = ParseQuillfenLine(line);
    if (!StorableName(score.student)) {
      if (unstorable && !score.student.empty() && HoldsLevel(score) && QuillfenLineCheck(line)) {
        unstorable->Add(score.student);
      }
      continue;
    }
    if (!takes(score)) continue;
    if (!QuillfenLineCheck(line)) {
      if (warns && warns_of(score)) WarnOfFakedLine(line);
      continue;
    }
    if (!HoldsLevel(score)) continue;
    use(score, CodeIndex(score.code));
  }
}

}  // namespace tw
