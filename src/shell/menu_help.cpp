/*
 * Chooses the caption text for the highlighted menu entry and sets the menu's check marks from the
 * program state. Each WM_MENUSELECT reaches ShowMenuHelp, which asks MenuHelpLine for the text and
 * then calls RefreshMenuChecks. Commands are looked up by id range and pop-ups by handle; what
 * neither lookup knows gets the status caption.
 */
#include "shell/menu_help.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "resources/ids.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Counted from 0, as in kBarPopupHelp, where index 1 is the Options line. It must follow the menu
// if the bar is rearranged.
constexpr int kOptionsBarPosition = 1;
// These two must match the places in the Options pop-up; otherwise the lines appear on the wrong
// pop-up or not at all.
constexpr int kExpectedPercentPosition = 3;  // pop-ups inside the Options pop-up
constexpr int kExpectedLevelPosition = 4;

// Shared by the pop-up and the items inside it, so the caption stays the same while moving from
// one to the other.
constexpr const char* kExpectedPercentHelp = "Set expected percentage for Vorendale exercises";
constexpr const char* kExpectedLevelHelp = "Set expected level for Quillfen exercises";

// Ranges include both ends, as in the command table, and line points to a string literal that is
// never freed.
struct CommandHelp {
  int first, last;
  const char* line;
};

const CommandHelp kCommandHelp[] = {
    {kRecordCommand, kRecordCommand, "Record scores from student disk [like button]"},
    {kBrowseCommand, kBrowseCommand, "Browse for student scores on disk [like button]"},
    {kDeleteStudentCommand, kDeleteStudentCommand,
     "Delete student's scores from the score data file"},
    {kPrintCommand, kPrintCommand, "Put score-list into Notepad (print from there)"},
    {kExportCsvCommand, kExportCsvCommand, "Save the class as a CSV table for a spreadsheet"},
    {kReportCardsCommand, kReportCardsCommand,
     "Print a page for each student with their scores against the class's"},
    {kFillGradebookCommand, kFillGradebookCommand,
     "Put the scores into a gradebook file from the school's course system"},
    {kPrintTableCommand, kPrintTableCommand, "Print the class as a table, or save it as PDF"},
    {kChartsCommand, kChartsCommand, "Show the scores as charts in a window of their own"},
    {kUndoDataFileChangeCommand, kUndoDataFileChangeCommand,
     "Put the data file back as it was before its last change"},
    {kRestoreVersionCommand, kRestoreVersionCommand,
     "Put back an older version of the data file, chosen from those kept"},
    {kSetOralTimerCommand, kSetOralTimerCommand, "Time an oral exam while record scores"},
    {kBeginOralTimerCommand, kBeginOralTimerCommand,
     "Begin oral exam timer while not recording scores"},
    {kCancelOralTimerCommand, kCancelOralTimerCommand,
     "Cancels an oral exam timer that is running"},
    {kExitCommand, kExitCommand, "Exit from the score processor program"},
    {kVorendaleModeCommand, kVorendaleModeCommand, "Set to process scores from Vorendale"},
    {kQuillfenModeCommand, kQuillfenModeCommand, "Set to process scores from Quillfen"},
    {kExpectedPercentFirstCommand, kExpectedPercentLastCommand, kExpectedPercentHelp},
    {kExpectedPercent100Command, kExpectedPercent100Command, kExpectedPercentHelp},
    {kExpectedLevelFirstCommand, kExpectedLevelLastCommand, kExpectedLevelHelp},
    {kUpdateDirectoriesCommand, kUpdateDirectoriesCommand,
     "Set directories for exercise files (to update disks)"},
    {kUpdateOnCommand, kUpdateOnCommand, "Set whether update files on exercise disk when record"},
    {kNoisyCommand, kNoisyCommand, "Set whether get voice message when update files"},
    {kComcomCommand, kComcomCommand, "Use this if student disks are boot disks"},
    {kErazeCommand, kErazeCommand, "This erases only if you update w/o recording"},
    {kMtCommand, kMtCommand, "Use this to check that the disks are initially empty"},
    {kUpdateDisksNowCommand, kUpdateDisksNowCommand,
     "Use this to copy exercise files to student disks"},
    {kHelpCommand, kHelpCommand, "Display help file about how to use Tallwick"},
    {kWebUpdateCommand, kWebUpdateCommand, "Get most recent version of Tallwick from the Web"},
    {kAboutCommand, kAboutCommand, "Display information about this version of Tallwick"},
};

// The pop-ups of the menu bar, positions 0 to 4.
const char* const kBarPopupHelp[] = {
    "File menu: record scores, print, or quit program",
    "Options menu: switch modes or set expected level",
    "Update menu: copy files to student disks",
    "Timer menu: timing oral exams",
    "Help menu: how to use or update Tallwick",
};

// The ids are cast to unsigned to compare with the item number from the message. A command without
// a row gets the status caption, so the help of the entry highlighted before does not linger.
Text CommandHelpLine(unsigned command) {
  for (const CommandHelp& h : kCommandHelp)
    if (command >= static_cast<unsigned>(h.first) && command <= static_cast<unsigned>(h.last))
      return h.line;
  return StatusCaption();
}

// Knows only the two pop-ups nested in Options. For a pop-up of the menu bar it returns the status
// caption, which MenuHelpLine then replaces.
Text PopupHelpLine(unsigned handle) {
  if (handle == win::SubMenuPopupHandle(kOptionsBarPosition, kExpectedPercentPosition))
    return kExpectedPercentHelp;
  if (handle == win::SubMenuPopupHandle(kOptionsBarPosition, kExpectedLevelPosition))
    return kExpectedLevelHelp;
  return StatusCaption();
}

}  // namespace

// The pop-up test must come before the separator test. When the menu closes, flags is 0xFFFF and
// both bits are set; testing the separator first would leave a blank caption instead of the
// status.
Text MenuHelpLine(unsigned item, unsigned flags) {
  Text line;
  if (flags & win::MF_POPUP)
    line = PopupHelpLine(item);  // also when the menu closes: all flag bits are set then
  else if (flags & win::MF_SEPARATOR)
    line = " ";
  else
    line = CommandHelpLine(item);
  // Runs after the choice above so that a bar pop-up's line overrides the status caption. It
  // compares numbers without looking at flags, so a bar handle must not equal a command id. The
  // bound 5 must match the number of entries in kBarPopupHelp.
  for (int position = 0; position < 5; ++position)
    if (item == win::MenuPopupHandle(position)) line = kBarPopupHelp[position];
  return line;
}

// The program state is the only source: every item is set or cleared from it, and the menu's own
// marks are never read back.
void RefreshMenuChecks() {
  const win::Hwnd main = win::MainWindow();
  const ProgramState& s = State();
  win::CheckMenuItem(main, kVorendaleModeCommand, s.mode == Mode::kVorendale);
  win::CheckMenuItem(main, kQuillfenModeCommand, s.mode == Mode::kQuillfen);
  win::CheckMenuItem(main, kUpdateOnCommand, s.update_on);
  win::CheckMenuItem(main, kNoisyCommand, s.noisy);
  win::CheckMenuItem(main, kMtCommand, s.mt);
  win::CheckMenuItem(main, kComcomCommand, s.comcom);
  win::CheckMenuItem(main, kErazeCommand, s.eraze);
  // Visits all ten levels, not just the current one, so that the mark on the level chosen before
  // is cleared.
  for (int n = 0; n <= 9; ++n)
    win::CheckMenuItem(main, ExpectedLevelItem(n), s.expected_level == n);
  // With expected_percent at 85, item 85 is checked and the other 30 are cleared; a value outside
  // 70 to 100 leaves none checked.
  for (int n = 70; n <= 100; ++n)
    win::CheckMenuItem(main, ExpectedPercentItem(n), s.expected_percent == n);
}

// Refreshing on each selection means that a command which changes an option need not touch the
// menu: the marks catch up the next time the teacher moves through it.
void ShowMenuHelp(unsigned item, unsigned flags) {
  win::SetCaption(win::MainWindow(), MenuHelpLine(item, flags));
  RefreshMenuChecks();
}

}  // namespace tw
