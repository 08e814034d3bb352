#include "diskservice/disk_service.h"

#include "diskservice/update_student_disk.h"
#include "recording/disk_update_hook.h"

namespace tw {

// A recording never erases: only the update itself runs.
void RegisterDiskService() {
  SetDiskUpdate([] { UpdateStudentDisk(); });
}

}  // namespace tw
