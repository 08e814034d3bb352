// One file of a disk update: copied through the update's buffer, with the window kept
// responsive between the steps, and given the source's date and time.
#pragma once

#include <string>

#include "diskservice/copy_buffer.h"
#include "dos/dos_fs.h"

namespace tw {

// Copies source (a DOS path) into a new temporary file of folder, the destination's, and shows
// "Hit ESC to cancel. Copying file NAME" while it runs. On true, copy is that file written whole
// and given the source's date and time, still open, and temporary_name its name: it takes the
// destination's place only once it is on the medium (PendingCopies), so the destination is never
// a cut file that carries a time later than the source's. On false nothing of it is left.
bool CopyStudentFile(const std::string& source, const dos::SearchFolder& folder,
                     const std::string& name, CopyBuffer& buffer, dos::File& copy,
                     std::string& temporary_name);

}  // namespace tw
