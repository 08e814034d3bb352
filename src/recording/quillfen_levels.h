// The level string of one Quillfen student: one character per code index (212), "0" for no level.
#pragma once

#include "text/short_text.h"

namespace tw {

// 212 times "0".
Text EmptyLevelString();

// Keeps the highest level seen: puts level at code index k (1 to 212) when it is higher than the
// character there. True when it did.
bool RaiseLevel(Text& levels, int k, char level);

}  // namespace tw
