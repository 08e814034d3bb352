// The command-line filling of a gradebook.
#pragma once

#include "shell/startup.h"

namespace tw::batch {

// --fill-gradebook: starts the program on the data file without a window, fills the gradebook with
// the class and writes it to the other file; the summary goes to standard error. 0 only when the
// filled file was written.
int RunGradebookFill(const LaunchOptions& options);

}  // namespace tw::batch
