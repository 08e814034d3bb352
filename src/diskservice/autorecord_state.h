// What Autorecord keeps between its polls and during a drive search. The switch itself is
// State().autorecord_on, because the Record command reads it too.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace tw {

struct AutorecordState {
  // Drive A is examined at this poll; flips after every poll, so A is looked at once a second.
  bool drive_a_turn = true;
  // The removable drives that held a readable disk at the last poll that changed anything, in
  // alphabetical order; "!" when nothing is known yet. Set by the polls and by command 500.
  ShortText<30> drives_seen{"!"};
  // Folder searches under way: a timer tick does nothing while it is above 0. Command 500 sets it
  // to 0 even during a search, whose decrements then stop at 0.
  int search_depth = 0;
  // Counters of the current drive search.
  std::int32_t score_files_found = 0;
  std::int32_t folders_searched = 0;
  // Set when a recording of the current drive search could not be saved in the data file or was
  // refused at the boxes: the search ends at once and gives no closing count. Cleared when a drive
  // search begins.
  bool search_stopped = false;
};

AutorecordState& Autorecord();
// Back to the start-up state (tests between cases).
void ResetAutorecord();

}  // namespace tw
