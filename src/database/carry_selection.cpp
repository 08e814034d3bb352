/*
 * Rebuilds the viewed file's selection flags by using the "Sets" keys to translate its set numbers
 * into the data file's.
 */
#include "database/carry_selection.h"

#include "core/profile.h"
#include "database/data_file.h"
#include "database/set_numbers.h"
#include "database/view_state.h"

namespace tw {

void CarrySelectionOver() {
  ViewState& views = Views();
  views.viewed_selected.fill(false);
  const Text data_file = DataFilePath();
  const ProfileBatch reading_viewed(views.viewed_file);
  const ProfileBatch reading_data(data_file);
  for (const Text& key : ProfileListKeys(views.viewed_file, "Sets")) {
    const int v = SetNumberOf(ProfileRead(views.viewed_file, "Sets", key, "", 250));
    const int d = SetNumberOf(ProfileRead(data_file, "Sets", key, "", 250));
    // An exercise numbered 3 in the viewed file and 7 in the data file copies flag 7 to flag 3.
    if (v != 0 && d != 0) views.viewed_selected[v] = views.data_selected[d];
  }
}

}  // namespace tw
