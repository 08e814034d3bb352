// The summary sentence and average text with every input spelled out, so that the recorders,
// the views and the report share one computation and tests can drive it without program state.
#pragma once

#include <cstdint>

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

struct SummaryInputs {
  Mode mode = Mode::kVorendale;
  std::int32_t selected_count = 0;  // 0: all exercises are shown
  std::int32_t expected_level = 0;  // Quillfen only
};

// The average of a over b: the whole part, "." and two truncated decimals ("0" when b is 0).
// comparison receives the whole part's distance from expected_level, cut to 5 characters.
Text AverageTextFor(std::int32_t a, std::int32_t b, std::int32_t expected_level,
                    ShortText<5>& comparison);

Text SummarySentenceFor(const SummaryInputs& in, std::int32_t sum, std::int32_t done,
                        ShortText<5>& comparison);

}  // namespace tw
