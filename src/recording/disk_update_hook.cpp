/*
 * Keeps one process-wide function pointer; a later registration replaces the earlier one.
 */
#include "recording/disk_update_hook.h"

namespace tw {

namespace {
DiskUpdate g_disk_update = nullptr;
}

void SetDiskUpdate(DiskUpdate update) { g_disk_update = update; }

DiskUpdate CurrentDiskUpdate() { return g_disk_update; }

}  // namespace tw
