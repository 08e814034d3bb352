/*
 * Handles the lists, boxes and radio buttons that decide what the main window shows: data file or
 * student disk, all or some exercises, every student or one. The two boxes rebuild nothing
 * themselves; they send or post a radio command, and the view handlers set the state and refill
 * the lists. The selection in the students list is shared state: it decides whether a refresh
 * shows one student or rebuilds the lists.
 */
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/lists.h"
#include "database/student_view.h"
#include "database/view_state.h"
#include "shell/command_handlers.h"
#include "shell/data_file_box.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Callers test the result for null before they use it.
win::Control* MainControl(int id) { return win::GetControl(win::MainWindow(), id); }

// The data file or the student disk becomes what the lists show.
void ViewSourceBecomes(ViewSource source) {
  // The source is set before the check; when CheckBoxes fails, only the rebuild is skipped.
  State().view_source = source;
  ShowViewSource();
  if (CheckBoxes()) RebuildLists();
}

// After the exercise view changes: the student being shown, or every student.
void RefreshView() {
  const win::Control* students = MainControl(kStudentsList);
  if (students && students->GetCurSel() >= 0) {
    ShowOneStudent();
  } else {
    RebuildLists();
  }
}

}  // namespace

CommandOutcome StudentsListCommand(int, int notification) {
  if (notification == win::LBN_DBLCLK) return CommandOutcome::kReturnZero;
  if (notification == win::LBN_SELCHANGE) ShowOneStudent();
  return CommandOutcome::kDefault;
}

CommandOutcome ExercisesListCommand(int, int notification) {
  // Index -1 clears the highlight of every exercise at once.
  if (notification == win::LBN_DBLCLK)
    if (win::Control* list = MainControl(kExercisesList)) list->SetSel(false, -1);
  return CommandOutcome::kDefault;
}

CommandOutcome StudentDiskBoxCommand(int, int notification) {
  // Sent, not posted, so the command runs before this handler returns; closing the list without a
  // new pick sends it too.
  if (notification == win::CBN_CLOSEUP) win::SendCommand(win::MainWindow(), kStudentDiskRadio);
  return CommandOutcome::kDefault;
}

// Typing or picking marks the box as edited; leaving it edited, or closing its list on a name,
// views the data file from the loop.
CommandOutcome DataFileBoxCommand(int, int notification) {
  ProgramState& s = State();
  switch (notification) {
    case win::CBN_SELCHANGE:
    case win::CBN_EDITUPDATE:
      s.data_file_edited = true;
      break;
    case win::CBN_KILLFOCUS:
      if (s.data_file_edited) {
        // Cleared before posting, so a second loss of focus without a new edit posts nothing.
        s.data_file_edited = false;
        win::PostCommand(win::MainWindow(), kDataFileRadio);
      }
      break;
    case win::CBN_CLOSEUP:
      if (const win::Control* box = MainControl(kDataFileBox); box && !box->GetText(200).empty())
        win::PostCommand(win::MainWindow(), kDataFileRadio);
      break;
    default:
      break;
  }
  return CommandOutcome::kDefault;
}

CommandOutcome ViewStudentDiskCommand(int, int) {
  ViewSourceBecomes(ViewSource::kStudentDisk);
  return CommandOutcome::kDefault;
}

CommandOutcome ViewDataFileCommand(int, int) {
  // CBN_CLOSEUP posts this command with the mark still set; if it stayed set, leaving the box
  // later would view the same file again.
  State().data_file_edited = false;
  ViewSourceBecomes(ViewSource::kDataFile);
  return CommandOutcome::kDefault;
}

CommandOutcome ViewAllExercisesCommand(int, int) {
  ViewAllExercises();
  RefreshView();
  return CommandOutcome::kDefault;
}

CommandOutcome ViewSelectedExercisesCommand(int, int) {
  SelectHighlightedExercises();
  // With nothing highlighted the radio button is not moved here, yet the refresh below still runs.
  if (Views().selected_count > 0) {
    CheckRadio(kAllExercisesRadio, kSelectedExercisesRadio, kSelectedExercisesRadio);
  } else {
    ShowMessage(
        "To view just SOME of the exercises, first highlight the exercises that you want to view "
        "(e.g., the ones from the current assignment).");
  }
  RefreshView();
  return CommandOutcome::kDefault;
}

CommandOutcome ViewEveryStudentCommand(int, int) {
  // A selection left in the list would make the next RefreshView show one student.
  if (win::Control* list = MainControl(kStudentsList)) list->SetCurSel(-1);
  CheckRadio(kEveryStudentRadio, kOneStudentRadio, kEveryStudentRadio);
  if (CheckBoxes()) RebuildLists();
  return CommandOutcome::kDefault;
}

CommandOutcome ViewOneStudentCommand(int, int) {
  // Gives a hint at most; the student is shown through StudentsListCommand.
  const win::Control* radio = MainControl(kOneStudentRadio);
  if (radio && !radio->checked())
    ShowMessage("To view scores from just ONE student, click the name of the student.");
  return CommandOutcome::kDefault;
}

}  // namespace tw
