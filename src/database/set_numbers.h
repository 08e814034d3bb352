// Set numbers: how every reader takes a "Sets" value and "Number of sets", and how recorders hand
// out new ones.
//
// One limit serves every reader and recorder: a set number lies from 1 to kMaxSetNumber. The
// in-memory tables have 250 entries, and 249 keeps every accepted number inside them with position
// 250 never addressed. A recorder that would pass the limit leaves the exercise unrecorded and says
// so with SetLimitMessage.
#pragma once

#include <string_view>

#include "text/short_text.h"

namespace tw {

inline constexpr int kSetTableSize = 250;
inline constexpr int kMaxSetNumber = 249;

// A "Sets" value as a set number: a whole number from 1 to kMaxSetNumber, else 0 (no set number).
int SetNumberOf(std::string_view value);

// "Number of sets" as a count: a whole number from 0 to kMaxSetNumber as it is; a larger whole
// number (written by an older version) counts as a full file; anything else is 0.
int SetCountOf(std::string_view value);

// The count a recording run starts from in the ini file at dos_path: "Number of sets", raised to
// the highest set number already in "Sets", so that a damaged count never hands out a number that
// another exercise holds.
int ReadSetCount(std::string_view dos_path);

// Hands out the next set number for the exercise key in the file at dos_path and counts it in
// count: writes "Misc" "Number of sets", then "Misc" "Version" = "1.0" when mark_version, then
// "Sets" key; and when code_index is 1 to 212 (Quillfen data files) puts the character of code 33 +
// code_index at the new position of "Misc" "T", padding it with spaces. Returns the new number, or
// 0 and writes nothing when the file already holds kMaxSetNumber sets.
int AddSet(std::string_view dos_path, std::string_view key, int& count, bool mark_version,
           int code_index);

// The teacher's word when an exercise could not get a set number.
Text SetLimitMessage(std::string_view exercise);

}  // namespace tw
