// The command-line exports: the program started on a data file without a window, its class
// written to a file, and the program ended without the exit work (the settings stay as they were).
#pragma once

#include <functional>
#include <string>

#include "shell/startup.h"
#include "win/printed_table.h"
#include "win/report_cards.h"

namespace tw::batch {

// --export-csv: starts the program on the data file without a window, writes the class as CSV and
// ends without the exit work (the settings stay as they were). What goes wrong goes to standard
// error; 0 only when the file was written.
int RunCsvExport(const LaunchOptions& options);

// Writes the file of a command-line export: gets the export's DOS path, returns "" when it was
// written, else the message that tells why not.
using ExportWriter = std::function<std::string(const std::string& out_dos_path)>;
// The way of every command-line export: the program started on the data file (the one program
// argument, .SCO or .QFO), out_argument a path of the computer or a DOS path; option names the
// export in messages. 0 written; 1 not written (the message on standard error); 2 a bad
// argument.
int RunDataFileExport(const LaunchOptions& options, const std::string& out_argument,
                      const char* option, const ExportWriter& write);

// The bytes of a document that shows a table; empty when it cannot be made.
using TableRenderer = std::function<std::string(const win::PrintedTable& table)>;
// A command-line export of the class as a printed table, rendered by a front end that can
// lay out pages (the Qt front end's PDF).
int RunTableExport(const LaunchOptions& options, const std::string& out_argument,
                   const char* option, const TableRenderer& render);

// The bytes of a document of report cards; empty when it cannot be made.
using CardsRenderer = std::function<std::string(const win::ReportCards& cards)>;
// --report-cards: the class's report cards, rendered by a front end that lays out pages.
int RunReportCardsExport(const LaunchOptions& options, const CardsRenderer& render);

}  // namespace tw::batch
