/*
 * Levels sit at positions counted from 1; an index out of range is refused before the string is
 * padded or changed.
 */
#include "recording/quillfen_levels.h"

#include "database/code_table.h"
#include "database/score_merge.h"

namespace tw {

Text EmptyLevelString() { return Text(std::string(kCodeCount, '0')); }

bool RaiseLevel(Text& levels, int k, char level) {
  if (k < 1 || k > kCodeCount) return false;
  levels.PadTo(kCodeCount, '0');
  return MergeScoreChar(levels, static_cast<std::size_t>(k), level, '0');
}

}  // namespace tw
