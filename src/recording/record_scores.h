#pragma once

namespace tw {

// Records one student disk into the data file; leaves its result in the record state.
void RecordScores();

}  // namespace tw
