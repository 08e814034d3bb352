// --pdf and --report-cards: the class of a data file as PDF, without a window.
#pragma once

#include "shell/startup.h"

namespace tw::qt {

// Starts the program on the data file as --export-csv does and writes the table as PDF; the
// same exit codes (0 written, 1 not written, 2 a bad argument).
int RunPdfExport(const LaunchOptions& options);
// --report-cards: the same for the class's report cards, a page a student.
int RunReportCardsPdf(const LaunchOptions& options);

}  // namespace tw::qt
