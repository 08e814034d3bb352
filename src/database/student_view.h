// The one-student view, the summary sentence and the average text.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace tw {

// Shows the student selected in the students list: the scores in the exercises list and the summary
// in the exercises caption.
void ShowOneStudent();
// The one-line summary of a student for this sum and done count (reads the mode, the selected
// count and the expected level).
Text SummarySentence(std::int32_t sum, std::int32_t done);
// The average of a over b with two truncated decimals; sets the comparison text.
Text AverageText(std::int32_t a, std::int32_t b);
// The distance from the expected level that the last AverageText left ("  +1", "  -2").
const ShortText<5>& ComparisonText();

}  // namespace tw
