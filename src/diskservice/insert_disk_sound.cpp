#include "diskservice/insert_disk_sound.h"

#include <string>

#include "core/program_state.h"
#include "dos/dos_plain_file.h"
#include "install/shipped_files.h"
#include "win/desktop.h"

namespace tw {

void PlayInsertDiskSound() {
  std::string path = (State().program_folder + "tallwick.wav").str();
  // A home the program did not create itself has no voice of its own: the shipped one speaks.
  if (!dos::FileExists(path)) {
    const std::string shipped = ShippedFilePath("tallwick.wav");
    if (!shipped.empty()) path = dos::ToDos(shipped);
  }
  win::Services().PlaySound(path, win::SND_ASYNC | win::SND_NODEFAULT);
}

}  // namespace tw
