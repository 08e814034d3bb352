#include "shell/menu_help.h"

#include "platform/window_engine.h"
#include "resources/templates.h"
#include "shell/program_state.h"
#include "shell/window_services.h"

namespace tw {

namespace {

constexpr int kOptionsBarPosition = 1;
constexpr int kExpectedPercentPosition = 3;  // pop-ups inside the Options pop-up
constexpr int kExpectedLevelPosition = 4;

constexpr const char* kExpectedPercentHelp = "Set expected percentage for Vorendale exercises";
constexpr const char* kExpectedLevelHelp = "Set expected level for Quillfen exercises";

struct CommandHelp {
  int first, last;
  const char* line;
};

const CommandHelp kCommandHelp[] = {
    {305, 305, "Record scores from student disk [like button]"},
    {306, 306, "Browse for student scores on disk [like button]"},
    {310, 310, "Delete student's scores from the score data file"},
    {303, 303, "Put score-list into Notepad (print from there)"},
    {111, 111, "Time an oral exam while record scores"},
    {112, 112, "Begin oral exam timer while not recording scores"},
    {113, 113, "Cancels an oral exam timer that is running"},
    {350, 350, "Exit from the score processor program"},
    {101, 101, "Set to process scores from Vorendale"},
    {102, 102, "Set to process scores from Quillfen"},
    {470, 499, kExpectedPercentHelp},
    {res::kExpectedPercent100Command, res::kExpectedPercent100Command, kExpectedPercentHelp},
    {450, 459, kExpectedLevelHelp},
    {103, 103, "Set directories for exercise files (to update disks)"},
    {104, 104, "Set whether update files on exercise disk when record"},
    {105, 105, "Set whether get voice message when update files"},
    {106, 106, "Use this if student disks are boot disks"},
    {107, 107, "This erases only if you update w/o recording"},
    {108, 108, "Use this to check that the disks are initially empty"},
    {340, 340, "Use this to copy exercise files to student disks"},
    {204, 204, "Display help file about how to use Tallwick"},
    {997, 997, "Get most recent version of Tallwick from the Web"},
    {999, 999, "Display information about this version of Tallwick"},
};

// The pop-ups of the menu bar, positions 0 to 4.
const char* const kBarPopupHelp[] = {
    "File menu: record scores, print, or quit program",
    "Options menu: switch modes or set expected level",
    "Update menu: copy files to student disks",
    "Timer menu: timing oral exams",
    "Help menu: how to use or update Tallwick",
};

Text CommandHelpLine(unsigned command) {
  for (const CommandHelp& h : kCommandHelp)
    if (command >= static_cast<unsigned>(h.first) && command <= static_cast<unsigned>(h.last))
      return h.line;
  return StatusCaption();
}

Text PopupHelpLine(unsigned handle) {
  if (handle == win::SubMenuPopupHandle(kOptionsBarPosition, kExpectedPercentPosition))
    return kExpectedPercentHelp;
  if (handle == win::SubMenuPopupHandle(kOptionsBarPosition, kExpectedLevelPosition))
    return kExpectedLevelHelp;
  return StatusCaption();
}

}  // namespace

Text MenuHelpLine(unsigned item, unsigned flags) {
  Text line;
  if (flags & win::MF_POPUP)
    line = PopupHelpLine(item);  // also when the menu closes: all flag bits are set then
  else if (flags & win::MF_SEPARATOR)
    line = " ";
  else
    line = CommandHelpLine(item);
  for (int position = 0; position < 5; ++position)
    if (item == win::MenuPopupHandle(position)) line = kBarPopupHelp[position];
  return line;
}

void RefreshMenuChecks() {
  const win::Hwnd main = win::MainWindow();
  const ProgramState& s = State();
  win::CheckMenuItem(main, 101, s.mode == Mode::kVorendale);
  win::CheckMenuItem(main, 102, s.mode == Mode::kQuillfen);
  win::CheckMenuItem(main, 104, s.update_on);
  win::CheckMenuItem(main, 105, s.noisy);
  win::CheckMenuItem(main, 108, s.mt);
  win::CheckMenuItem(main, 106, s.comcom);
  win::CheckMenuItem(main, 107, s.eraze);
  for (int n = 0; n <= 9; ++n) win::CheckMenuItem(main, 450 + n, s.expected_level == n);
  for (int n = 70; n <= 99; ++n) win::CheckMenuItem(main, 400 + n, s.expected_percent == n);
  win::CheckMenuItem(main, res::kExpectedPercent100Command, s.expected_percent == 100);
}

void ShowMenuHelp(unsigned item, unsigned flags) {
  win::SetCaption(win::MainWindow(), MenuHelpLine(item, flags));
  RefreshMenuChecks();
}

}  // namespace tw
