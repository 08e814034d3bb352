// The disk service's place in start-up: the update that a recording runs when "Update ON" is set.
#pragma once

namespace tw {

void RegisterDiskService();

}  // namespace tw
