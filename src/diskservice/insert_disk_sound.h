// The insert-disk voice that follows a disk update when "Noisy" is on.
#pragma once

namespace tw {

// Plays the program folder's tallwick.wav without waiting, or where it is missing the one shipped
// with the program; without either it stays silent.
void PlayInsertDiskSound();

}  // namespace tw
