// kRecordCommand, Record: records one student disk after another while the disks are removable and
// the teacher answers OK.
#pragma once

namespace tw {

void RecordCommand();

}  // namespace tw
