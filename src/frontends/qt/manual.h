// Where the HTML manual is: in share/doc/tallwick of the installed program or of its build folder.
#pragma once

#include <QString>

namespace tw::qt {

// The manual's path, or "" when no copy is found.
QString ManualPath();

}  // namespace tw::qt
