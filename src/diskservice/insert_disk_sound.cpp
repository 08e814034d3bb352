/*
 * Starts the voice through the desktop services; the name is appended directly, so program_folder
 * must end in a separator.
 */
#include "diskservice/insert_disk_sound.h"

#include "platform/desktop.h"
#include "shell/program_state.h"

namespace tw {

void PlayInsertDiskSound() {
  win::Services().PlaySound(State().program_folder + "tallwick.wav",
                            win::SND_ASYNC | win::SND_NODEFAULT);
}

}  // namespace tw
