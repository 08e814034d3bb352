/*
 * Turns a command number into a function call by searching a constant table of number ranges.
 * RunCommand, called by the main window procedure for WM_COMMAND, takes the first row whose range
 * holds the number and hands back that handler's outcome. Work that needs neither the number nor
 * the notification code is wrapped in small adapters that drop both and answer kDefault. Handlers
 * shared by several commands stand in the table directly and receive both values. The About text
 * lives here too, with its length checked at compile time.
 */
#include "shell/command_table.h"

#include "database/csv_export_command.h"
#include "database/delete_student.h"
#include "database/gradebook_command.h"
#include "database/print_table_command.h"
#include "database/report_cards_command.h"
#include "database/report.h"
#include "database/restore_version.h"
#include "database/undo_change.h"
#include "diskservice/autorecord_switch.h"
#include "diskservice/keep_copying.h"
#include "diskservice/update_disks_command.h"
#include "win/desktop.h"
#include "win/window_engine.h"
#include "resources/ids.h"
#include "shell/record_command.h"
#include "shell/charts_window.h"
#include "shell/command_handlers.h"
#include "shell/data_file_box.h"
#include "shell/focus_cycle.h"
#include "core/window_services.h"
#include "timer/countdown.h"
#include "timer/oral_timer_dialog.h"
#include "webupdate/update_page.h"

namespace tw {

namespace {

using Handler = CommandOutcome (*)(int command, int notification);

// Both ends belong to the range, so a row for a single command repeats its number in first and
// last.
struct CommandEntry {
  int first, last;  // a range of commands that share one handler
  Handler handler;
};

// From the first stop, the student disk box, the step wraps round: (0 + 3) % 4 = 3, the students
// list. From a control outside the cycle the focus goes to the student disk box.
CommandOutcome FocusBackCommand(int, int) {
  CycleFocus(false);
  return CommandOutcome::kDefault;
}

// From the students list the step wraps to the student disk box: (3 + 1) % 4 = 0. From a control
// outside the cycle it goes to the exercises list.
CommandOutcome FocusForwardCommand(int, int) {
  CycleFocus(true);
  return CommandOutcome::kDefault;
}

// The help viewer outlives this call; EndOfMainWindow closes it through CloseHelp.
CommandOutcome HelpCommand(int, int) {
  win::Services().OpenHelp();
  return CommandOutcome::kDefault;
}

// A cancelled dialog leaves the student disk box as it was. A chosen file puts its folder there,
// and the lists are rebuilt only if the student disk is being viewed and CheckBoxes accepts both
// boxes.
CommandOutcome BrowseCommand(int, int) {
  BrowseForScores();
  return CommandOutcome::kDefault;
}

// Bound to kPrintCommand, whereas kPrintTableCommand leads to PrintTableCommand; keep the two
// apart when changing either row.
CommandOutcome ReportCommand(int, int) {
  MakeReport();
  return CommandOutcome::kDefault;
}

CommandOutcome ExportCsvCommand(int, int) {
  ExportClassCommand();
  return CommandOutcome::kDefault;
}

CommandOutcome FillGradebookMenuCommand(int, int) {
  FillGradebookCommand();
  return CommandOutcome::kDefault;
}

CommandOutcome ReportCardsMenuCommand(int, int) {
  ReportCardsCommand();
  return CommandOutcome::kDefault;
}

CommandOutcome PrintTableCommand(int, int) {
  PrintClassTableCommand();
  return CommandOutcome::kDefault;
}

// Once the outermost command has finished, Handled in the main window also calls
// ChartsFollowTheView, so later changes of the view need no call from here.
CommandOutcome ChartsCommand(int, int) {
  OpenChartsOfTheView();
  return CommandOutcome::kDefault;
}

CommandOutcome RecordScoresCommand(int, int) {
  RecordCommand();
  return CommandOutcome::kDefault;
}

CommandOutcome DeleteStudentCommand(int, int) {
  DeleteStudent();
  return CommandOutcome::kDefault;
}

CommandOutcome UndoDataFileChangeCommand(int, int) {
  UndoDataFileChange();
  return CommandOutcome::kDefault;
}

CommandOutcome RestoreVersionCommand(int, int) {
  RestoreOlderVersion();
  return CommandOutcome::kDefault;
}

CommandOutcome OralTimerSettingsCommand(int, int) {
  EditOralTimer();
  return CommandOutcome::kDefault;
}

CommandOutcome BeginOralTimerCommand(int, int) {
  BeginOralTimer();
  return CommandOutcome::kDefault;
}

CommandOutcome CancelOralTimerCommand(int, int) {
  CancelOralTimer();
  return CommandOutcome::kDefault;
}

CommandOutcome UpdatePageCommand(int, int) {
  OpenUpdatePage();
  return CommandOutcome::kDefault;
}

CommandOutcome UpdateDisksCommand(int, int) {
  UpdateDisksWithoutRecording();
  return CommandOutcome::kDefault;
}

CommandOutcome EscapeCommand(int, int) {
  StopCopying();
  return CommandOutcome::kDefault;
}

// Nothing is saved here: the main window's WM_DESTROY handling reads the boxes back, writes the
// settings and posts the quit message.
CommandOutcome ExitCommand(int, int) {
  win::DestroyWindow(win::MainWindow());
  return CommandOutcome::kDefault;
}

CommandOutcome AutorecordCommand(int, int) {
  SwitchAutorecord();
  return CommandOutcome::kDefault;
}

// Goes through AboutText because the array itself is defined further down, after this namespace.
CommandOutcome AboutCommand(int, int) {
  ShowMessage(AboutText());
  return CommandOutcome::kDefault;
}

// Order matters only where ranges overlap, since the first match wins. A range also catches every
// number between its ends, so a new id placed inside one goes to the shared handler, which tells
// its commands apart by the number passed on. A new menu command needs a row here to act and one
// in kCommandHelp to show its own help line.
const CommandEntry kCommands[] = {
    {kFocusBackCommand, kFocusBackCommand, &FocusBackCommand},
    {kFocusForwardCommand, kFocusForwardCommand, &FocusForwardCommand},
    {kVorendaleModeCommand, kQuillfenModeCommand, &ModeSwitchCommand},
    {kUpdateDirectoriesCommand, kUpdateDirectoriesCommand, &UpdateDirectoriesCommand},
    {kUpdateOnCommand, kMtCommand, &OptionToggleCommand},
    {kSetOralTimerCommand, kSetOralTimerCommand, &OralTimerSettingsCommand},
    {kBeginOralTimerCommand, kBeginOralTimerCommand, &BeginOralTimerCommand},
    {kCancelOralTimerCommand, kCancelOralTimerCommand, &CancelOralTimerCommand},
    {kStudentsList, kStudentsList, &StudentsListCommand},
    {kExercisesList, kExercisesList, &ExercisesListCommand},
    {kStudentDiskBox, kStudentDiskBox, &StudentDiskBoxCommand},
    {kDataFileBox, kDataFileBox, &DataFileBoxCommand},
    {kHelpCommand, kHelpCommand, &HelpCommand},
    {kPrintCommand, kPrintCommand, &ReportCommand},
    {kExportCsvCommand, kExportCsvCommand, &ExportCsvCommand},
    {kFillGradebookCommand, kFillGradebookCommand, &FillGradebookMenuCommand},
    {kReportCardsCommand, kReportCardsCommand, &ReportCardsMenuCommand},
    {kPrintTableCommand, kPrintTableCommand, &PrintTableCommand},
    {kRecordCommand, kRecordCommand, &RecordScoresCommand},
    {kBrowseCommand, kBrowseCommand, &BrowseCommand},
    {kDeleteStudentCommand, kDeleteStudentCommand, &DeleteStudentCommand},
    {kChartsCommand, kChartsCommand, &ChartsCommand},
    {kUndoDataFileChangeCommand, kUndoDataFileChangeCommand, &UndoDataFileChangeCommand},
    {kRestoreVersionCommand, kRestoreVersionCommand, &RestoreVersionCommand},
    {kUpdateDisksNowCommand, kUpdateDisksNowCommand, &UpdateDisksCommand},
    {kExitCommand, kExitCommand, &ExitCommand},
    {kStudentDiskRadio, kStudentDiskRadio, &ViewStudentDiskCommand},
    {kDataFileRadio, kDataFileRadio, &ViewDataFileCommand},
    {kAllExercisesRadio, kAllExercisesRadio, &ViewAllExercisesCommand},
    {kSelectedExercisesRadio, kSelectedExercisesRadio, &ViewSelectedExercisesCommand},
    {kEveryStudentRadio, kEveryStudentRadio, &ViewEveryStudentCommand},
    {kOneStudentRadio, kOneStudentRadio, &ViewOneStudentCommand},
    {kExpectedLevelFirstCommand, kExpectedLevelLastCommand, &ExpectedLevelCommand},
    {kExpectedPercentFirstCommand, kExpectedPercentLastCommand, &ExpectedPercentCommand},
    {kExpectedPercent100Command, kExpectedPercent100Command, &ExpectedPercentCommand},
    {kAutorecordCheck, kAutorecordCheck, &AutorecordCommand},
    {kWebUpdateCommand, kWebUpdateCommand, &UpdatePageCommand},
    {kStopCopyingCommand, kStopCopyingCommand, &EscapeCommand},
    {kAboutCommand, kAboutCommand, &AboutCommand},
};

}  // namespace

// Keeps no state between calls, so a handler may lead back into it while still running, as when
// CheckBoxes sends kDataFileRadio in the middle of a browse.
CommandOutcome RunCommand(int command, int notification) {
  // With first equal to last, both comparisons hold for that one number only. The return ends the
  // search, so at most one handler runs for a call.
  for (const CommandEntry& entry : kCommands)
    if (command >= entry.first && command <= entry.last)
      return entry.handler(command, notification);
  // An unknown number is no error: the main window goes on to DefWindowProc, just as after a
  // handler that returned kDefault.
  return CommandOutcome::kDefault;
}

// The version and its date come from the build, as --version prints them.
constexpr char kAboutText[] =
    "Tallwick, the teacher's score processor, version " TALLWICK_VERSION
    " of " TALLWICK_VERSION_DATE ". It processes scores from either Vorendale or Quillfen.\n\r\n\r"
    "Written and maintained by the Tallwick authors. Free for teachers and schools to use and "
    "copy, without any warranty.";
// A message box text is cut to 255 characters.
static_assert(sizeof(kAboutText) - 1 <= 255, "the About text must fit a message box");

// The pointer refers to a constant array that lasts as long as the program, so callers neither
// copy nor free it.
const char* AboutText() { return kAboutText; }

}  // namespace tw
