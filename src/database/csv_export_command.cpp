/*
 * Runs the export as a command: it checks that a class is listed, asks for a path and hands it to
 * ExportClassCsv, whose returned text decides between a message box and the status line.
 */
#include "database/csv_export_command.h"

#include "core/window_services.h"
#include "database/class_file_name.h"
#include "database/csv_export.h"
#include "database/data_file.h"
#include "database/kept_files.h"
#include "dos/dos_fs.h"
#include "resources/ids.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr const char* kFallbackName = "class.csv";

}  // namespace

std::string CsvNameForDataFile(std::string_view data_file_path) {
  const std::string stem = PathStem(data_file_path);
  // Without the fallback an empty stem would give the bare name ".csv".
  return stem.empty() ? kFallbackName : stem + ".csv";
}

void ExportClassCommand() {
  if (!ClassListed()) {
    ShowMessage(kNothingToExportMessage);
    return;
  }
  const std::string data_file = dos::FullDosPath(DataFilePath().view());
  win::SaveFileRequest request;
  request.owner = win::MainWindow();
  request.filter_name = "CSV files";
  request.filter_pattern = "*.csv";
  request.title = "Export the class as CSV";
  request.initial_dir = data_file.empty() ? State().program_folder.str()
                                          : data_file.substr(0, data_file.rfind('\\') + 1);
  request.default_name = ClassFileStem() + ".csv";
  request.refusal = &KeptFileRefusal;
  std::string path;
  if (!win::Services().GetSaveFileName(request, path)) return;
  SetStatus(Status::kBusy);
  const std::string message = ExportClassCsv(path);
  // Back to normal before either outcome is shown, so a message box does not stand over a busy
  // status.
  SetStatus(Status::kNormal);
  if (!message.empty()) {
    ShowMessage(message);
    return;
  }
  // The status line tells where the file went, as Autorecord tells its drives there.
  SetItemText(kExercisesCaption, "Exported to " + path);
}

}  // namespace tw
