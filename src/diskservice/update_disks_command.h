// "Update student disks now w/o recording": one disk after another, each optionally erased
// first, until the teacher says there is no other.
#pragma once

namespace tw {

void UpdateDisksWithoutRecording();

}  // namespace tw
