// KeepCopying: set at the start of every disk update; the Esc accelerator clears it, and the
// update looks at it after each source file, so a file in progress is always finished first.
#pragma once

namespace tw {

void StartCopying();
void StopCopying();  // Esc
bool KeepCopying();

}  // namespace tw
