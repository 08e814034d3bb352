// The disk update that a recording runs when "Update ON" is set. Start-up registers the disk
// service here (RegisterServices in shell/startup.cpp), so recording does not depend on it;
// while nothing is registered, a recording updates nothing.
#pragma once

namespace tw {

using DiskUpdate = void (*)();

// Registers the update (nullptr for none).
void SetDiskUpdate(DiskUpdate update);
// The registered update, or nullptr.
DiskUpdate CurrentDiskUpdate();

}  // namespace tw
