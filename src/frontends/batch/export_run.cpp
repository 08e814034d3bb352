// The command-line exports: the program starts on the data file as it does for a window, with the
// runner's desktop behind it and no actions, so that a message of the start-up ends the run
// instead of waiting for an answer.
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "database/csv_export.h"
#include "database/data_file.h"
#include "database/kept_files.h"
#include "database/print_table_command.h"
#include "database/class_table.h"
#include "database/printed_class_table.h"
#include "database/report_card_content.h"
#include "database/report_cards_command.h"
#include "dos/dos_fs.h"
#include "dos/dos_plain_file.h"
#include "frontends/batch/export_run.h"
#include "frontends/script/script_runner.h"
#include "win/window_engine.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "text/text_ops.h"

namespace tw::batch {

namespace {

bool HasDataFileExtension(const std::string& dos_path) {
  const Text upper = UpperCopy(dos_path);
  return EndsWithExtension(upper, ".SCO") || EndsWithExtension(upper, ".QFO");
}

// A message box's text on one line: its line breaks become one space each.
std::string OnOneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c != '\n' && c != '\r')
      line += c;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  return line;
}

}  // namespace

int RunDataFileExport(const LaunchOptions& options, const std::string& out_argument,
                      const char* option, const ExportWriter& write) {
  const std::string& argument = options.program_args.front();
  SetUpDrives(options);
  const std::string data_file = dos::NativeArgumentToDos(argument);
  if (!HasDataFileExtension(data_file)) {
    std::fprintf(stderr, "tallwick: %s is no data file: its name must end in .SCO or .QFO\n",
                 argument.c_str());
    return 2;
  }
  const std::string out = dos::HostArgumentToDos(out_argument);
  if (out.empty()) {
    std::fprintf(stderr, "tallwick: bad %s file name\n", option);
    return 2;
  }

  std::string error;
  headless::ScriptSetup setup;
  setup.start = [&] {
    if (!StartProgram(options.program_args)) return false;
    // What start-up posted (the selected-exercises view) shapes the lists before they are read.
    win::Message m;
    while (!win::QuitPosted() && win::PeekMessage(m)) win::DispatchMessage(m);
    if (!dos::FileExists(DataFilePath().str()))
      error = "I can't find the data file " + DataFilePath().str() + ".";
    else
      error = write(out);
    // Ended here, the window's exit work does not run: an export leaves the settings alone.
    win::PostQuitMessage(error.empty() ? 0 : 1);
    return false;
  };
  std::istringstream no_actions;
  std::ostringstream transcript;
  const headless::ScriptResult result = headless::RunScript(no_actions, transcript, setup);
  if (result.exit_code != 0) {
    // A message of the start-up, which no one is there to answer, says what went wrong.
    if (!result.unanswered_message.empty()) {
      std::fprintf(stderr, "tallwick: I couldn't export %s: %s\n", argument.c_str(),
                   OnOneLine(result.unanswered_message).c_str());
    } else {
      std::fprintf(stderr, "tallwick: the export stopped: %s\n", result.error.c_str());
    }
    return 1;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "tallwick: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int RunCsvExport(const LaunchOptions& options) {
  return RunDataFileExport(options, *options.export_csv, "--export-csv",
                           [](const std::string& out) { return ExportClassCsv(out); });
}

// Writes the document that make gives, unless out is refused or the lists show no class.
std::string WriteDocument(const std::string& out, const char* nothing_message,
                          const std::function<std::string()>& make) {
  if (std::string refusal = KeptFileRefusal(out); !refusal.empty()) return refusal;
  if (!ClassListed()) return nothing_message;
  if (std::string incomplete = IncompleteClassMessage(); !incomplete.empty()) return incomplete;
  const std::string document = make();
  if (document.empty()) return "I couldn't lay out the pages of " + out + ".";
  if (!dos::ReplaceFile(out, document))
    return "I couldn't write " + out + ". " + WriteFailureCause();
  return "";
}

int RunTableExport(const LaunchOptions& options, const std::string& out_argument,
                   const char* option, const TableRenderer& render) {
  return RunDataFileExport(options, out_argument, option, [&](const std::string& out) {
    return WriteDocument(out, kNothingToPrintMessage,
                         [&] { return render(ReadPrintedClassTable()); });
  });
}

int RunReportCardsExport(const LaunchOptions& options, const CardsRenderer& render) {
  return RunDataFileExport(options, *options.report_cards, "--report-cards",
                           [&](const std::string& out) {
                             return WriteDocument(out, kNoReportCardsMessage,
                                                  [&] { return render(ReadReportCards()); });
                           });
}

}  // namespace tw::batch
