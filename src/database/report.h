#pragma once

namespace tw {

// Command 303: writes what the lists show to untitled.txt in the program folder and opens it.
void MakeReport();

}  // namespace tw
