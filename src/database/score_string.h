// The value one character of a score string stands for, as the views and the report show it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/program_state.h"

namespace tw {

// The value of a faked Vorendale score, as the views and the report show it.
inline constexpr std::int32_t kFakedScore = -99;
// The value of an exercise not done, where a reader asks to tell it from a score of 0.
inline constexpr std::int32_t kNotDoneScore = -1;

// The value of score character c: Quillfen "1" to "9" is the level; Vorendale "1" is the faked
// mark (kFakedScore), a code of 50 to 150 the percentage. Anything else holds no value: nullopt.
std::optional<std::int32_t> ScoreCharValue(char c, Mode mode);

}  // namespace tw
