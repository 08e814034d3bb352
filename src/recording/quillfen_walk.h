// The one walk over the lines of an opened score.qf that every form of the Quillfen score-file
// view shares: which lines count, which are never used, and which warn.
#pragma once

#include "database/code_table.h"
#include "database/data_file.h"
#include "platform/dos_fs.h"
#include "platform/short_text.h"
#include "recording/quillfen_line.h"
#include "recording/warning_budget.h"

namespace tw {

// Reads every line of reader. A score line whose student can be a key of "Names" goes first to
// takes(score): false passes it over without a word. A line whose check characters fail is never
// used; it raises its warning when warns is set (the file's first reading in the command) and
// warns_of(score) agrees. A checked line with a known code and a level digit (the tutor writes
// digits only) goes to use(score, k), k its code index.
template <typename Takes, typename WarnsOf, typename Use>
void WalkCheckedLines(dos::TextFileReader& reader, bool warns, Takes&& takes, WarnsOf&& warns_of,
                      Use&& use) {
  Text line;
  while (reader.ReadLine(line)) {
    if (!IsQuillfenScoreLine(line)) continue;
    const QuillfenScore score = ParseQuillfenLine(line);
    if (!StorableName(score.student)) continue;
    if (!takes(score)) continue;
    if (!QuillfenLineCheck(line)) {
      if (warns && warns_of(score)) WarnOfFakedLine(line);
      continue;
    }
    const int k = CodeIndex(score.code);
    if (k == 0 || score.level < '0' || score.level > '9') continue;
    use(score, k);
  }
}

}  // namespace tw
