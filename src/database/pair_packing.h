// Pair packing of Quillfen digit strings: two digits per stored character, so a value holds twice
// as many sets. Both directions are the identity in Vorendale mode.
#pragma once

#include <string_view>

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

// The stored form of a digit string: an odd length gets a "0" appended, then the digits d1 d2
// become the character of code 48 + d1 + 10 * d2. A character that is not a digit packs as "0" (it
// reads as "not done" either way).
Text PackPairs(std::string_view digits, Mode mode);
// The digit string of a stored value: each character of code c gives 48 + (c - 48) mod 10 and
// 48 + (c - 48) div 10. A stored value of exactly 109 digits is an older unpacked string and comes
// back unchanged. A character outside the packed range (codes 48 to 147) gives "00".
Text UnpackPairs(std::string_view stored, Mode mode);
// The same in place, without a copy where the stored value is its own digit string.
void UnpackPairsInPlace(Text& text, Mode mode);

// Whether stored unpacks whole. A value of more than 127 packed characters (more than any set
// number needs; only a damaged or foreign file holds one) unpacks to more digits than a text
// holds and comes back cut: such a value is never written back, which would shorten it.
bool UnpacksWhole(std::string_view stored, Mode mode);

// The same in the current mode.
inline Text PackPairs(std::string_view digits) { return PackPairs(digits, State().mode); }
inline Text UnpackPairs(std::string_view stored) { return UnpackPairs(stored, State().mode); }

}  // namespace tw
