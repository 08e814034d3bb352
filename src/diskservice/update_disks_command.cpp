#include "diskservice/update_disks_command.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/erase_student_files.h"
#include "diskservice/update_dirs_dialog.h"
#include "diskservice/update_student_disk.h"

namespace tw {

void UpdateDisksWithoutRecording() {
  if (!EnsureUpdateDirectory()) return;
  // The question follows every disk, also one that was skipped or whose copy was stopped; it
  // claims no update of a disk that was not there.
  for (;;) {
    if (State().eraze) EraseStudentFiles();
    const DiskUpdateEnd end = UpdateStudentDisk();
    SetStatus(Status::kNormal);
    // No other disk could be updated from a directory that is not there.
    if (end == DiskUpdateEnd::kNoUpdateDirectory) return;
    const char* question =
        end == DiskUpdateEnd::kNoStudentDisk
            ? "Do you want to insert another disk to be updated?"
            : "I updated the files on the disk. Do you want to insert another disk to be updated?";
    if (AskUser(question, win::MB_YESNO) != win::IDYES) return;
  }
}

}  // namespace tw
