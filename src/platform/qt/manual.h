// Where the HTML manual is: installed beside the program, or in the source tree it was built from.
#pragma once

#include <QString>

namespace tw::qt {

// The manual's path, or "" when no copy is found.
QString ManualPath();

}  // namespace tw::qt
