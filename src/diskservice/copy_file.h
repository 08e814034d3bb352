// One file of a disk update: copied through the update's buffer, with the window kept
// responsive between the steps, and given the source's date and time.
#pragma once

#include <string>

#include "diskservice/copy_buffer.h"
#include "platform/dos_fs.h"

namespace tw {

// Copies source to destination (DOS paths; an existing destination is truncated) and shows
// "Hit ESC to cancel. Copying file NAME" while it runs. On true, copy is the destination written
// whole and given the source's date and time, still open: it is on the medium only once flushed.
// On false nothing of it is left: a partly written destination is removed, as it would carry the
// source's date and time and no later update would replace it.
bool CopyStudentFile(const std::string& source, const std::string& destination,
                     const std::string& name, CopyBuffer& buffer, dos::File& copy);

}  // namespace tw
