#include "database/default_set_table.h"

#include "core/profile.h"
#include "database/code_table.h"
#include "database/data_file_backups.h"
#include "database/set_numbers.h"
#include "text/text_ops.h"

namespace tw {

bool NeedsDefaultSetTable(std::string_view done_flags, std::string_view count_value) {
  // A count past the table (an old version's) makes a file legacy too: it would list nothing.
  return !done_flags.empty() && WholeNumberIn(count_value, 1, kSetTableSize, 0) == 0;
}

void InstallDefaultSetTable(std::string_view dos_path) {
  ProfileBatch batch(dos_path);
  FollowUpWrite follow_up(dos_path);
  Text codes;
  for (int k = 1; k <= kDefaultSetCount; ++k) {
    ProfileWrite(dos_path, "Sets", CodeAt(k), IntToText(k));
    codes += static_cast<char>(33 + k);
  }
  ProfileWrite(dos_path, "Misc", "Number of sets", IntToText(kDefaultSetCount));
  ProfileWrite(dos_path, "Misc", "T", codes);
  follow_up.Finish();
}

}  // namespace tw
