// The headless front end: runs the program from a script of user actions and prints a transcript.
#pragma once

#include "shell/startup.h"

namespace tw::headless {

// Runs start-up and the script; 0 only when the script ran to its end.
int RunHeadless(const LaunchOptions& options);

// --export-csv: starts the program on the data file without a window, writes the class as CSV and
// ends without the exit work (the settings stay as they were). What goes wrong goes to standard
// error; 0 only when the file was written.
int RunCsvExport(const LaunchOptions& options);

}  // namespace tw::headless
