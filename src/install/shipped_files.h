// Files the program ships: beside the program file in a build folder, or in the installed
// share folder.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The host path of a shipped file, or "" when it is in neither place.
std::string ShippedFilePath(std::string_view name);

// Copies the host file shipped to the DOS path destination unless something is there already
// (an existing file is never replaced); false when nothing was copied.
bool PlaceShippedFile(const std::string& shipped, std::string_view destination);

}  // namespace tw
