/*
 * Callers of Recording() share one record by reference, so a reset overwrites it in place and
 * references already held stay valid.
 */
#include "recording/record_state.h"

#include "recording/left_out_scores.h"

namespace tw {

namespace {
RecordState g_record;
}

RecordState& Recording() { return g_record; }

bool IsSwitchMarker(const Text& message) { return message == "V" || message == "Q"; }

void NoteNotRecorded(const Text& what) {
  g_record.not_recorded = JoinLeftOut(g_record.not_recorded, what);
}

void ResetRecordState() { g_record = RecordState(); }

}  // namespace tw
