/*
 * Turns one stored score character into its value, or nullopt when it carries none.
 */
#include "database/score_string.h"

namespace tw {

std::optional<std::int32_t> ScoreCharValue(char c, Mode mode) {
  if (mode == Mode::kQuillfen) {
    if (c >= '1' && c <= '9') return c - '0';
    return std::nullopt;
  }
  if (c == '1') return kFakedScore;
  // Code 50 is 0% and code 150 is 100%.
  const int percent = static_cast<unsigned char>(c) - 50;
  if (percent >= 0 && percent <= 100) return percent;
  return std::nullopt;
}

}  // namespace tw
