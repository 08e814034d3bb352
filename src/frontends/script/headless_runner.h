// The script runner: runs the program from a script of user actions and prints a transcript.
#pragma once

#include "shell/startup.h"

namespace tw::headless {

// Runs start-up and the script; 0 only when the script ran to its end.
int RunHeadless(const LaunchOptions& options);

}  // namespace tw::headless
