#pragma once

#include "text/short_text.h"

namespace tw {

inline constexpr std::size_t kIntegrityKeyLength = 40;

// A new integrity key for a student disk: kIntegrityKeyLength characters drawn from the system's
// random source, each from "#" to "~" (no blank, no control character, so it reads back whole).
Text MakeIntegrityKey();

}  // namespace tw
