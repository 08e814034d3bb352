// Erasing the previous student's name and score files from a student disk before it is handed
// out again: the current mode's tutor files and the two temporary web files. Nothing is
// reported; a file that is missing, cannot be opened or cannot be deleted is left alone.
#pragma once

#include <string_view>

namespace tw {

// Reads the student-disk box, then erases each file of the mode.
void EraseStudentFiles();
// Erases one file of the student-disk path (read last by ReadStudentDisk); does nothing when
// that path is empty. A read-only file survives, as on a DOS disk.
void EraseStudentFile(std::string_view name);

}  // namespace tw
