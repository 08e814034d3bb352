#include "shell/data_file_box.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "database/lists.h"
#include "dos/dos_fs.h"
#include "shell/old_data_file.h"
#include "text/text_ops.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

win::Control* DataFileBox() { return win::GetControl(win::MainWindow(), kDataFileBox); }

// The mode's title in the caption, the arrow cursor, and the data file viewed again, which checks
// the boxes once more and rebuilds the lists before the caller goes on.
void ShowDataFileOfMode() {
  SetStatus(Status::kNormal);
  win::SendCommand(win::MainWindow(), kDataFileRadio);
}

// Settles a name that names its kind by extension: ".SCO" gives Vorendale mode, ".QFO" Quillfen
// mode, and the name loses the extension. upper is the upper-cased name.
void TakeExtensionAsMode(const Text& upper) {
  ProgramState& s = State();
  if (EndsWithExtension(upper, ".SCO"))
    s.mode = Mode::kVorendale;
  else if (EndsWithExtension(upper, ".QFO"))
    s.mode = Mode::kQuillfen;
  else
    return;
  s.data_file_name = CopyText(upper, 1, upper.size() - 4);
  SetItemText(kDataFileBox, s.data_file_name);
  ShowDataFileOfMode();
}

// Asks whether to convert the old data file upper; true on Yes. While the question is open the
// file is the one in question.
bool AskToConvert(const Text& upper) {
  ProgramState& s = State();
  const Text outer = s.old_file_in_question;
  s.old_file_in_question = upper;
  const int answer =
      AskUser("File " + upper + " uses an old format and must be converted to an .QFO file " +
                  "if you want to use it.\n\r\n\rDo you want to convert it?",
              win::MB_YESNO | win::MB_ICONEXCLAMATION);
  s.old_file_in_question = outer;
  return answer == win::IDYES;  // not No, nor a box closed without an answer
}

// A usable name holds no dot. A name given from outside the box is taken wherever its file lives:
// only its own name, after the folder, must hold none.
bool UsableDataFileName(const Text& name) {
  if (name.empty()) return false;
  if (CharPos('.', name) == 0) return true;
  if (UpperCopy(name) != State().data_file_from_outside) return false;
  const std::string_view text = name.view();
  return text.substr(text.find_last_of(":\\") + 1).find('.') == std::string_view::npos;
}

}  // namespace

void NoteDataFileFromOutside() {
  Text upper = UpperCopy(State().data_file_name);
  if (EndsWithExtension(upper, ".SCO") || EndsWithExtension(upper, ".QFO"))
    upper = CopyText(upper, 1, upper.size() - 4);
  State().data_file_from_outside = upper;
}

void ListDataFiles() {
  ProgramState& s = State();
  if (s.last_listed_name == s.data_file_name) return;
  win::Control* box = DataFileBox();
  if (!box) return;
  box->ResetContent();
  const Text pattern = s.program_folder + "*" + (s.mode == Mode::kQuillfen ? ".qfo" : ".sco");
  dos::DirSearch search;
  dos::FoundFile found;
  // Plain files only: read-only and archived ones are always found, hidden and system ones and
  // folders only when asked for.
  for (int rc = search.First(pattern, 0, found); rc == dos::kOk; rc = search.Next(found)) {
    Text name(found.name);
    while (CharPos('.', name) != 0) name.DropLast();
    LowerInPlace(name);
    // On a home that tells letter case apart, HIST.SCO and hist.sco both give "hist".
    if (box->FindStringExact(-1, name) == win::LB_ERR) box->AddString(name);
  }
  LowerInPlace(s.data_file_name);
  if (box->FindStringExact(-1, s.data_file_name) == win::LB_ERR) box->AddString(s.data_file_name);
  box->SetText(s.data_file_name);
  s.last_listed_name = s.data_file_name;
}

bool CheckBoxes() {
  ProgramState& s = State();
  s.student_disk.Clear();
  ReadStudentDisk();
  if (s.student_disk.empty()) {
    ShowMessage("Type a path in the student disk box, like \"A:\\\"!");
    return false;
  }
  const win::Control* box = DataFileBox();
  s.data_file_name = box ? box->GetText(200) : std::string();
  if (s.data_file_name.empty()) s.last_listed_name = "....";
  ListDataFiles();
  s.data_file_name = TrimBlanks(s.data_file_name);
  Text upper = UpperCopy(s.data_file_name);
  if (EndsWithExtension(upper, ".TH")) {
    // The open question dispatches posted commands, and one of them may check the boxes again
    // (leaving the box posts a view of the data file, and so may the click that left it): the
    // question already asked answers for that file, or it would be converted twice.
    if (upper == s.old_file_in_question) return false;
    if (!AskToConvert(upper)) return false;
    upper = ConvertOldDataFile(upper);
  }
  TakeExtensionAsMode(upper);
  if (UsableDataFileName(s.data_file_name)) return true;
  ShowMessage(
      "Type a filename (up to 8 letters -- you can omit the \".SCO\" or \".QFO\") in the DATA "
      "FILE box!");
  win::SetFocus(win::MainWindow(), kDataFileBox);
  return false;
}

void BrowseForScores() {
  ProgramState& s = State();
  ReadStudentDisk();
  Text folder = CopyText(s.student_disk, 1, 130);
  if (folder.Last() == ':') folder += '\\';
  dos::SetCurrentDirectory(folder);  // a failure leaves the dialog where the current directory is

  const bool quillfen = s.mode == Mode::kQuillfen;
  win::OpenFileRequest request;
  request.owner = win::MainWindow();
  request.filter_name = quillfen ? "QF score files" : "VD score files";
  request.filter_pattern = quillfen ? "score.qf" : "score.vd";
  request.title = quillfen ? "Browse for Quillfen score file" : "Browse for Vorendale score file";
  request.initial_dir = dos::CurrentDirectory();
  request.buffer_size = 128;
  std::string chosen_path;
  if (!win::Services().GetOpenFileName(request, chosen_path)) return;

  Text chosen(chosen_path);  // the dialog has cut it to the request's buffer
  while (!chosen.empty() && chosen.Last() != '\\') chosen.DropLast();
  if (chosen.Last() == '\\') chosen.DropLast();
  LowerInPlace(chosen);
  SetItemText(kStudentDiskBox, chosen);
  if (s.view_source == ViewSource::kStudentDisk && CheckBoxes()) RebuildLists();
}

bool TakeDataFileName(std::string_view path) {
  ProgramState& s = State();
  const Text upper = UpperCopy(path);
  bool named = false;
  if (EndsWithExtension(upper, ".SCO")) {
    s.mode = Mode::kVorendale;
    named = true;
  } else if (EndsWithExtension(upper, ".QFO")) {
    s.mode = Mode::kQuillfen;
    named = true;
  }
  if (EndsWithExtension(upper, ".TH")) {
    s.mode = Mode::kQuillfen;
    named = true;
  }
  if (named) {
    s.data_file_name = upper;
    NoteDataFileFromOutside();
  }
  ViewAllExercises();
  return named;
}

void AcceptDroppedFile(win::WParam drop) {
  // Only the first of several dropped files counts.
  const std::string path = win::DragQueryFile(drop, 0, 250);
  win::DragFinish(drop);
  if (!TakeDataFileName(path)) return;
  SetItemText(kDataFileBox, State().data_file_name);
  ShowDataFileOfMode();
}

}  // namespace tw
