// The command-line export: the program starts on the data file as it does for a window, with the
// runner's desktop behind it and no actions, so that a message of the start-up ends the run
// instead of waiting for an answer.
#include <cstdio>
#include <sstream>

#include "database/csv_export.h"
#include "database/data_file.h"
#include "platform/dos_fs.h"
#include "platform/dos_plain_file.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script_runner.h"
#include "platform/window_engine.h"
#include "shell/program_state.h"
#include "shell/text_ops.h"

namespace tw::headless {

namespace {

bool HasDataFileExtension(const std::string& dos_path) {
  const Text upper = UpperCopy(dos_path);
  return EndsWithExtension(upper, ".SCO") || EndsWithExtension(upper, ".QFO");
}

}  // namespace

int RunCsvExport(const LaunchOptions& options) {
  const std::string& argument = options.program_args.front();
  SetUpDrives(options);
  const std::string data_file = dos::NativeArgumentToDos(argument);
  if (!HasDataFileExtension(data_file)) {
    std::fprintf(stderr, "tallwick: %s is no data file: its name must end in .SCO or .QFO\n",
                 argument.c_str());
    return 2;
  }
  const std::string out = dos::HostArgumentToDos(*options.export_csv);
  if (out.empty()) {
    std::fprintf(stderr, "tallwick: bad --export-csv file name\n");
    return 2;
  }

  std::string error;
  ScriptSetup setup;
  setup.start = [&] {
    if (!StartProgram(options.program_args)) return false;
    // What start-up posted (the selected-exercises view) shapes the lists before they are read.
    win::Message m;
    while (!win::QuitPosted() && win::PeekMessage(m)) win::DispatchMessage(m);
    if (!dos::FileExists(DataFilePath().str()))
      error = "I can't find the data file " + DataFilePath().str() + ".";
    else
      error = ExportClassCsv(out);
    // Ended here, the window's exit work does not run: an export leaves the settings alone.
    win::PostQuitMessage(error.empty() ? 0 : 1);
    return false;
  };
  std::istringstream no_actions;
  std::ostringstream transcript;
  const ScriptResult result = RunScript(no_actions, transcript, setup);
  if (result.exit_code != 0) {
    std::fprintf(stderr, "tallwick: the export stopped: %s\n", result.error.c_str());
    return 1;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "tallwick: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tw::headless
