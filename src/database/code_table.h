// The Quillfen exercise codes: 212 entries of one to three capital letters, addressed by a code
// index from 1 to 212. The first 109 are the default set table (entry k has set number k).
#pragma once

#include <string_view>

namespace tw {

inline constexpr int kCodeCount = 212;
inline constexpr int kDefaultSetCount = 109;

// The code of index k (1 to 212), or "" outside the table.
std::string_view CodeAt(int k);
// The index of code, compared as a whole string with exact case; 0 when it is not an exercise code.
int CodeIndex(std::string_view code);

}  // namespace tw
