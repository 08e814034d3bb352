/*
 * Shows the oral timer's settings in a dialog, takes them into the program state on OK and then
 * writes them out as settings. EditOralTimer runs the whole course: OralTimerDialogProc fills the
 * fields from State() on WM_INITDIALOG, and on IDOK AcceptDialog reads them back. State() is the
 * link between the dialog and the writing afterwards, so a dialog left without OK has the old
 * values written again.
 */
#include "timer/oral_timer_dialog.h"

#include "core/centre_on_screen.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "dos/dos_fs.h"
#include "resources/ids.h"
#include "resources/templates.h"
#include "text/text_ops.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr std::size_t kSoundLimit = 240;
constexpr std::size_t kMinutesLimit = 2;

Text FieldText(win::Hwnd dialog, int id, std::size_t limit) {
  const win::Control* field = win::GetControl(dialog, id);
  // GetText returns at most one character fewer than the size it is given, so limit + 1 yields up
  // to limit characters. A missing control reads as an empty text.
  return field ? Text(field->GetText(limit + 1)) : Text();
}

// The sound file named in its field, in DOS form.
Text SoundFileField(win::Hwnd dialog) {
  return Text(dos::TypedPathToDos(FieldText(dialog, kOralSoundFileField, kSoundLimit)));
}

void FillDialog(win::Hwnd dialog) {
  const ProgramState& s = State();
  if (win::Control* field = win::GetControl(dialog, kOralSoundFileField)) {
    field->SetText(s.oral_sound_file);
    field->SetTextLimit(kSoundLimit);
  }
  if (win::Control* field = win::GetControl(dialog, kOralMinutesField)) {
    field->SetText(IntToText(s.oral_minutes));
    field->SetTextLimit(kMinutesLimit);
  }
  if (win::Control* check = win::GetControl(dialog, kOralAutoStartCheck)) check->SetCheck(s.orals);
}

// Takes the minutes box into the oral minutes; an empty box keeps them. A text that is no number
// from 0 to 99 is refused with a box, and the old number is put back selected for typing over.
bool AcceptMinutes(win::Hwnd dialog) {
  const Text text = FieldText(dialog, kOralMinutesField, kMinutesLimit);
  if (text.empty()) return true;
  // Decimal digits only: "$F" is no number of minutes, though it reads as one elsewhere.
  const std::size_t digits = text.view().find_first_not_of(' ');
  // A box of blanks alone gives npos and is refused, and so are "+5" and "5 "; " 5" passes.
  const bool decimal = digits != std::string_view::npos &&
                       text.view().find_first_not_of("0123456789", digits) == std::string_view::npos;
  const IntConversion n = TextToInt(text);
  if (decimal && n.ok() && n.value >= 0 && n.value <= 99) {
    State().oral_minutes = static_cast<std::int16_t>(n.value);
    return true;
  }
  win::Services().MessageBox(dialog, "You need to give a valid number of minutes!",
                             "Enter a number between 0 and 99", win::MB_OK);
  if (win::Control* field = win::GetControl(dialog, kOralMinutesField)) {
    field->SetText(IntToText(State().oral_minutes));
    win::SetFocus(dialog, kOralMinutesField);
    // SetText clears the selection, so this must come after it; 0 to -1 covers the whole text.
    field->SetEditSel(0, -1);
  }
  return false;
}

void AcceptDialog(win::Hwnd dialog) {
  // The minutes come first because they alone can be refused: the sound file and the check box are
  // then not taken over, and the dialog stays open.
  if (!AcceptMinutes(dialog)) return;
  ProgramState& s = State();
  s.oral_sound_file = SoundFileField(dialog);
  if (const win::Control* check = win::GetControl(dialog, kOralAutoStartCheck))
    s.orals = check->checked();
  win::EndDialog(dialog, win::IDOK);
}

}  // namespace

bool OralTimerDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam) {
  if (win::EndDialogOnCancel(dialog, msg, w)) return true;
  switch (msg) {
    case win::WM_INITDIALOG:
      CentreOnScreen(dialog);
      FillDialog(dialog);
      return true;
    case win::WM_COMMAND:
      switch (win::CommandId(w)) {
        case win::IDOK:
          AcceptDialog(dialog);
          return true;
        case kOralTestButton:
          // Plays the file named in the field at this moment, not the stored one, and leaves
          // State() as it is.
          win::Services().PlaySound(SoundFileField(dialog), win::SND_ASYNC | win::SND_NODEFAULT);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

void EditOralTimer() {
  win::Services().DialogBox(win::MainWindow(), res::kOralTimerDialog, &OralTimerDialogProc);
  WriteStateSetting(Setting::kOralSoundFile);
  WriteStateSetting(Setting::kOralTime);
  WriteStateSetting(Setting::kOrals);
}

}  // namespace tw
