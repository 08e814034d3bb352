#include "recording/record_state.h"

namespace tw {

namespace {
RecordState g_record;
}

RecordState& Recording() { return g_record; }

void ResetRecordState() { g_record = RecordState(); }

}  // namespace tw
