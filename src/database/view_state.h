// The selection state of the views and the current student: the program-wide fields that the lists,
// the one-student view, the report and the recorders share. Nothing else of a data file is kept
// between operations.
#pragma once

#include <array>
#include <cstdint>

#include "database/set_numbers.h"
#include "text/short_text.h"

namespace tw {

// Entries of the set map: student-file set number to data-file set number.
inline constexpr int kSetMapSize = 1024;

struct ViewState {
  // Data-file selection flags by data-file set number, [1..250] ([0] unused). Loaded from "Misc"
  // "S" by the list builder; rebuilt and stored by the selection command.
  std::array<bool, kSetTableSize + 1> data_selected{};
  // Viewed selection flags [1..250] in the numbering of the viewed file: a copy of data_selected
  // when the data file is viewed, carried over by exercise name for another ini file
  // (CarrySelectionOver), or by code index when a Quillfen score file is viewed.
  std::array<bool, kSetTableSize + 1> viewed_selected{};
  // Number of selected exercises, or 0 while the lists show all exercises ("all exercises"
  // checked).
  int selected_count = 0;
  // Student-file set number to data-file set number, 0 for none; filled by the Vorendale recorder.
  std::array<std::int16_t, kSetMapSize> set_map{};
  // Full DOS path of the file the lists show: the data file, or a file on the student disk.
  Text viewed_file;
  // The current student: the key in "Names" (as the lists show it), the unpacked score string, and
  // the check flags of KeyCheck ("1" genuine, "0" faked, "!" not checked), one per position.
  Text current_student;
  Text current_scores;
  Text check_flags;
  // Set by the one-student view, cleared by every list build; the report reads it.
  bool one_student = false;
  // Counted up by every list build and one-student view, so that a window that follows the view
  // (the charts) knows when it changed.
  std::uint32_t changes = 0;
};

// The one program-wide record.
ViewState& Views();
// Back to the start-up state (tests between cases).
void ResetViewState();

}  // namespace tw
