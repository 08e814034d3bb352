// --pdf: the class of a data file as a PDF table, without a window.
#pragma once

#include "shell/startup.h"

namespace tw::qt {

// Starts the program on the data file as --export-csv does and writes the table as PDF; the
// same exit codes (0 written, 1 not written, 2 a bad argument).
int RunPdfExport(const LaunchOptions& options);

}  // namespace tw::qt
