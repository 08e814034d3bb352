// The default set table of legacy Quillfen files: code table entry k has set number k, for k from
// 1 to 109.
#pragma once

#include <string_view>

namespace tw {

// A legacy Quillfen file needs the table: its done-flags string ("Misc" "Exercises", unpacked) is
// not empty while its "Number of sets" is not a whole number from 1 to kSetTableSize (missing, 0,
// damaged, or larger, as an older version could leave it). Once installed the count is 109, so a
// file gets the table at most once.
bool NeedsDefaultSetTable(std::string_view done_flags, std::string_view count_value);

// Writes "Sets" AEM = 1 ... X = 109, "Misc" "Number of sets" = "109" and "Misc" "T" (position k
// holds the character of code 33 + k) into the file at dos_path, in one batch.
void InstallDefaultSetTable(std::string_view dos_path);

}  // namespace tw
