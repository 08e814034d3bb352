// The integrity check of Vorendale scores in ini-named student files, and the check character that
// the conversion of score.vd writes for every best score. Both sides use ScoreCheckChar, so the
// constants cannot drift apart.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "text/short_text.h"

namespace tw {

// The check character of score p (0 to 100) for a student and an exercise under the disk's
// integrity key. Spaces in the names and their letter case do not matter. line_passed false adds
// the penalty of a line that failed its own check, so its character never matches. Returns '\0'
// when the student or the exercise is empty once its spaces are gone, or the key is empty: such a
// score cannot be vouched for.
char ScoreCheckChar(std::string_view student, std::string_view exercise, std::string_view key,
                    int p, bool line_passed);

// Loads the current student's score string from "Names" of the viewed file (unpacked in Quillfen
// mode) and sets the check flags: "1" genuine or not subject to the check (a file whose name lacks
// ".INI"), "0" failed, "!" no score there or no set number leads there. With an empty integrity
// key or an empty name every scored set fails.
void KeyCheck();

// What the check reads of the viewed file besides the student's own lines. Read once, it serves
// every student while the file stays as it is, as it does for the rows of a report.
struct KeyCheckSets {
  bool checked = false;  // the file's name holds ".INI"; nothing else is read when it does not
  Text key;              // "Misc" "SKey"
  std::vector<std::pair<Text, int>> sets;  // the exercises of "Sets" that have a set number
};
KeyCheckSets ReadKeyCheckSets();

// KeyCheck with the viewed file's sets already read, for a caller that holds a batch on the viewed
// file (as every caller does: the one-student form above and the rows of a report).
void KeyCheck(const KeyCheckSets& sets);

}  // namespace tw
