#include "diskservice/update_disks_command.h"

#include "diskservice/erase_student_files.h"
#include "diskservice/update_student_disk.h"
#include "shell/program_state.h"
#include "shell/window_services.h"

namespace tw {

void UpdateDisksWithoutRecording() {
  if (!EnsureUpdateDirectory()) return;
  // The question follows every disk, also one that was skipped or whose copy was stopped.
  do {
    if (State().eraze) EraseStudentFiles();
    UpdateStudentDisk();
    SetStatus(Status::kNormal);
  } while (AskUser("I updated the files on the disk. Do you want to insert another disk to be "
                   "updated?",
                   win::MB_YESNO) == win::IDYES);
}

}  // namespace tw
