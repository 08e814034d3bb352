// The insert-disk voice that follows a disk update when "Noisy" is on.
#pragma once

namespace tw {

// Plays the program folder's tallwick.wav without waiting; a missing file stays silent.
void PlayInsertDiskSound();

}  // namespace tw
