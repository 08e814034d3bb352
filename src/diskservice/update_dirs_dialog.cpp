/*
 * Lets the teacher edit the two update directories held in the program state, and checks that the
 * current mode has one. The dialog fills its fields from the state and copies them back only on
 * OK; the caller then writes the settings from the state, so a cancelled dialog writes the old
 * values again.
 */
#include "diskservice/update_dirs_dialog.h"

#include "core/centre_on_screen.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/window_services.h"
#include "dos/dos_fs.h"
#include "resources/ids.h"
#include "resources/templates.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Each field holds 240 characters; 239 of them are taken over on OK.
constexpr std::size_t kFieldLimit = 240;

void FillField(win::Hwnd dialog, int id, const Text& dir) {
  if (win::Control* field = win::GetControl(dialog, id)) {
    field->SetText(dir);
    field->SetTextLimit(kFieldLimit);
  }
}

// Changes dir only when the control exists, and stores the typed path in its DOS form. An emptied
// field is taken over like any other text, so OK can also clear a directory.
void ReadField(win::Hwnd dialog, int id, Text& dir) {
  if (const win::Control* field = win::GetControl(dialog, id))
    dir = dos::TypedPathToDos(field->GetText(kFieldLimit));
}

// Looks only at the current mode's directory: with Quillfen in force, a filled Vorendale directory
// does not count.
bool HasUpdateDirectory() {
  const ProgramState& s = State();
  return !(s.mode == Mode::kQuillfen ? s.quillfen_update_dir : s.vorendale_update_dir).empty();
}

}  // namespace

bool UpdateDirectoriesDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam) {
  ProgramState& s = State();
  if (win::EndDialogOnCancel(dialog, msg, w)) return true;
  switch (msg) {
    case win::WM_INITDIALOG:
      CentreOnScreen(dialog);
      FillField(dialog, kVorendaleDirField, s.vorendale_update_dir);
      FillField(dialog, kQuillfenDirField, s.quillfen_update_dir);
      return true;
    case win::WM_COMMAND:
      if (win::CommandId(w) == win::IDOK) {
        // Both fields are read before the dialog is ended, while its controls can still be
        // reached.
        ReadField(dialog, kVorendaleDirField, s.vorendale_update_dir);
        ReadField(dialog, kQuillfenDirField, s.quillfen_update_dir);
        win::EndDialog(dialog, win::IDOK);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void EditUpdateDirectories() {
  win::Services().DialogBox(win::MainWindow(), res::kUpdateDirectoriesDialog,
                            &UpdateDirectoriesDialogProc);
  WriteStateSetting(Setting::kUpdateDirectory);
  WriteStateSetting(Setting::kQfUpdateDirectory);
}

bool EnsureUpdateDirectory() {
  if (!HasUpdateDirectory()) {
    ShowMessage(
        Text("To copy or update files to student disks, you first have to specify the directory "
             "with the ") +
        TutorName(State().mode) +
        " files that you want to copy or update to the disks.");
    EditUpdateDirectories();
  }
  // Asked again rather than assumed, because the teacher may have cancelled, left the field empty
  // or filled in only the other tutor's directory.
  return HasUpdateDirectory();
}

}  // namespace tw
