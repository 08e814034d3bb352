// Erasing the previous student's name and score files from a student disk before it is handed
// out again: the current mode's tutor files and the two temporary web files. A file that is
// missing, cannot be opened or cannot be deleted is left alone without a word. The tutor's files
// are kept before they go (kept_erased_files.h); one that cannot be kept stays, and the teacher
// is told.
#pragma once

#include <string_view>

#include "diskservice/kept_erased_files.h"

namespace tw {

// Reads the student-disk box, then erases each file of the mode.
void EraseStudentFiles();
// Erases one file of the student-disk path (read last by ReadStudentDisk); does nothing when
// that path is empty. A read-only file survives, as on a DOS disk. With a keeper, the file goes
// only once the keeper has a copy.
void EraseStudentFile(std::string_view name, ErasedFilesKeeper* keeper = nullptr);

}  // namespace tw
