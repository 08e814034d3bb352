/*
 * Fills a gradebook file as a command: two dialogs ask for the file to read and the copy to write,
 * FillGradebookFile does the work, and a message box shows its error or a summary. The second
 * dialog depends on the first, since its folder, offered name and refusal all come from the chosen
 * gradebook.
 */
#include "database/gradebook_command.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "database/class_table.h"
#include "database/data_file.h"
#include "database/gradebook_file.h"
#include "database/text_encoding.h"
#include "dos/dos_fs.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Names in a box: at most this many a list, fewer where the box's 255 characters need it.
constexpr std::size_t kNamesInTheBox = 8;
constexpr std::size_t kBoxText = 255;

// Where the copy went, then the summary with as many names as the box has room for.
std::string SummaryForTheBox(const GradebookFillResult& result, const std::string& out) {
  const std::string lead = "The filled copy is " + out + ": ";
  std::string text;
  for (std::size_t names = kNamesInTheBox;; --names) {
    // Measured after conversion, since a letter such as é takes two bytes in UTF-8 but one in
    // Windows-1252.
    text = lead + Utf8ToWindows1252Shown(GradebookSummary(result, names));
    // The text with one name is returned whatever its length, which also keeps the unsigned count
    // from passing below zero.
    if (text.size() <= kBoxText || names == 1) return text;
  }
}

std::string FolderOf(std::string_view dos_path) {
  // A path without a backslash gives an empty folder, because npos + 1 wraps to 0.
  return std::string(dos_path.substr(0, dos_path.rfind('\\') + 1));
}

}  // namespace

std::string FilledGradebookName(std::string_view gradebook_path) {
  // Cuts after a colon too, so A:GRADES.CSV loses its drive.
  std::string_view name = gradebook_path.substr(gradebook_path.find_last_of(":\\") + 1);
  const auto dot = name.rfind('.');
  // The last dot splits the name and the extension keeps its case: math.v2.CSV becomes "math.v2
  // filled.CSV", and a bare ".csv" becomes "gradebook filled.csv".
  const std::string_view extension = dot == std::string_view::npos ? ".csv" : name.substr(dot);
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name.empty() ? "gradebook" : name) + " filled" + std::string(extension);
}

void FillGradebookCommand() {
  if (!ClassListed()) {
    ShowMessage(kNothingToFillMessage);
    return;
  }
  win::OpenFileRequest open;
  open.owner = win::MainWindow();
  open.filter_name = "CSV files";
  open.filter_pattern = "*.csv";
  open.title = "Fill in a gradebook file";
  const std::string data_file = dos::FullDosPath(DataFilePath().view());
  open.initial_dir = data_file.empty() ? State().program_folder.str() : FolderOf(data_file);
  open.buffer_size = 4096;
  std::string gradebook;
  if (!win::Services().GetOpenFileName(open, gradebook)) return;

  win::SaveFileRequest save;
  save.owner = win::MainWindow();
  save.filter_name = "CSV files";
  save.filter_pattern = "*.csv";
  save.title = "Save the filled gradebook";
  save.initial_dir = FolderOf(gradebook);
  save.default_name = FilledGradebookName(gradebook);
  // Holds gradebook by reference, so that string must stay alive and unchanged for as long as the
  // request is used.
  save.refusal = [&gradebook](std::string_view path) {
    return FilledGradebookRefusal(gradebook, path);
  };
  std::string out;
  if (!win::Services().GetSaveFileName(save, out)) return;

  SetStatus(Status::kBusy);
  GradebookFillResult result;
  const std::string error = FillGradebookFile(gradebook, out, result);
  SetStatus(Status::kNormal);
  if (!error.empty()) {
    ShowMessage(error);
    return;
  }
  ShowMessage(SummaryForTheBox(result, out));
}

}  // namespace tw
