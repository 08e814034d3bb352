/*
 * Keeps one record; resetting assigns over it, so references from Recording() stay valid.
 */
#include "recording/record_state.h"

namespace tw {

namespace {
RecordState g_record;
}

RecordState& Recording() { return g_record; }

bool IsSwitchMarker(const Text& message) { return message == "V" || message == "Q"; }

void ResetRecordState() { g_record = RecordState(); }

}  // namespace tw
