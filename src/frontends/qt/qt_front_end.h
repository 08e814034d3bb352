// The window front end for people: Qt 6 Widgets over the window engine.
#pragma once

#include "shell/startup.h"

namespace tw::qt {

// Creates the application, installs the Qt desktop services, starts the program and runs Qt's
// event loop until the program posts its quit message; returns the quit message's code.
int RunQtFrontEnd(const LaunchOptions& options);

}  // namespace tw::qt
