// The disk update that a recording runs when "Update ON" is set. The disk service registers itself
// here, so recording does not depend on it; until it does, a recording updates nothing.
#pragma once

namespace tw {

using DiskUpdate = void (*)();

// Registers the update (nullptr for none).
void SetDiskUpdate(DiskUpdate update);
// The registered update, or nullptr.
DiskUpdate CurrentDiskUpdate();

}  // namespace tw
