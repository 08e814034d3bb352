#include "database/csv_export_command.h"

#include "database/csv_export.h"
#include "database/data_file.h"
#include "database/kept_files.h"
#include "platform/desktop.h"
#include "platform/dos_fs.h"
#include "platform/window_engine.h"
#include "shell/window_services.h"

namespace tw {

namespace {

constexpr const char* kFallbackName = "class.csv";

}  // namespace

std::string CsvNameForDataFile(std::string_view data_file_path) {
  std::string_view name = data_file_path.substr(data_file_path.find_last_of(":\\") + 1);
  name = name.substr(0, name.rfind('.'));
  return name.empty() ? kFallbackName : std::string(name) + ".csv";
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
  request.default_name = CsvNameForDataFile(data_file);
  request.refusal = &KeptFileRefusal;
  std::string path;
  if (!win::Services().GetSaveFileName(request, path)) return;
  SetStatus(Status::kBusy);
  const std::string message = ExportClassCsv(path);
  SetStatus(Status::kNormal);
  if (!message.empty()) ShowMessage(message);
}

}  // namespace tw
