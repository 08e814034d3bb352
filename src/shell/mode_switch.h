// Switching between the two tutors' modes (kVorendaleModeCommand and kQuillfenModeCommand, and the
// Record command when a disk belongs to the other tutor).
#pragma once

#include "core/program_state.h"

namespace tw {

// Saves the data-file name under the key of the mode in force, enters new_mode (also when it is
// already in force), reads that mode's saved name into the data-file box, shows the new title and
// posts kDataFileRadio.
void SwitchMode(Mode new_mode);

}  // namespace tw
