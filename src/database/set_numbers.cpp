/*
 * Reads set numbers and counts within one limit and hands out new numbers. A recording run takes
 * its count from ReadSetCount and passes the same variable to each AddSet, which raises it.
 */
#include "database/set_numbers.h"

#include <algorithm>

#include "core/profile.h"
#include "database/code_table.h"
#include "text/text_ops.h"

namespace tw {

int SetNumberOf(std::string_view value) { return WholeNumberIn(value, 1, kMaxSetNumber, 0); }

int SetCountOf(std::string_view value) {
  const IntConversion number = TextToInt(value);
  if (!number.ok() || number.value < 0) return 0;
  // A stored 300 becomes 249, so AddSet then refuses instead of numbering past the tables.
  return std::min<std::int32_t>(number.value, kMaxSetNumber);
}

int ReadSetCount(std::string_view dos_path) {
  const ProfileBatch reading(dos_path);
  int count = SetCountOf(ProfileRead(dos_path, "Misc", "Number of sets", "0", 100));
  for (const Text& key : ProfileListKeys(dos_path, "Sets")) {
    // With a stored count of 2 and a key holding 7 the result is 7, and the next set gets 8; an
    // invalid value reads as 0 and raises nothing.
    count = std::max(count, SetNumberOf(ProfileRead(dos_path, "Sets", key, "", 200)));
  }
  return count;
}

int AddSet(std::string_view dos_path, std::string_view key, int& count, bool mark_version,
           int code_index) {
  if (count >= kMaxSetNumber) return 0;
  const int n = ++count;
  const Text number = IntToText(n);
  ProfileWrite(dos_path, "Misc", "Number of sets", number);
  if (mark_version) ProfileWrite(dos_path, "Misc", "Version", "1.0");
  ProfileWrite(dos_path, "Sets", key, number);
  if (code_index >= 1 && code_index <= kCodeCount) {
    Text codes = ProfileRead(dos_path, "Misc", "T", "", 253);
    codes.PadTo(static_cast<std::size_t>(n), ' ');
    // Set 3 with code index 1 puts character 34 at position 3, after any padding.
    codes.SetAt(static_cast<std::size_t>(n), static_cast<char>(33 + code_index));
    ProfileWrite(dos_path, "Misc", "T", codes);
  }
  return n;
}

Text SetLimitMessage(std::string_view exercise) {
  return "I didn't record the exercise " + Text(exercise) + " -- a score file can hold only " +
         IntToText(kMaxSetNumber) + " exercises.";
}

}  // namespace tw
