#include "shell/main_window.h"

#include "diskservice/autorecord_poll.h"
#include "win/desktop.h"
#include "win/window_engine.h"
#include "shell/charts_window.h"
#include "shell/command_table.h"
#include "shell/data_file_box.h"
#include "shell/menu_help.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "shell/timer_table.h"
#include "database/view_state.h"
#include "core/window_services.h"
#include "timer/countdown.h"

namespace tw {

namespace {

constexpr unsigned kAutorecordPeriodMs = 500;

// The end of the window: the settings that are written at exit (the two boxes are read back
// first), the key-list buffer, the help viewer, the timers and the countdown's hold on the screen
// saver go; the loop ends. The
// window is being destroyed, so its controls are reached through its handle.
void EndOfMainWindow(win::Hwnd hwnd) {
  if (const win::Control* box = win::GetControl(hwnd, kStudentDiskBox))
    State().student_disk = TrimmedStudentDisk(box->GetText(250));
  if (const win::Control* box = win::GetControl(hwnd, kDataFileBox)) {
    const Text name(box->GetText(250));
    if (!name.empty()) State().data_file_name = name;
  }
  SaveSettingsAtExit(Views().selected_count);
  FreeKeyListBuffer();
  win::Services().CloseHelp();
  win::KillTimer(hwnd, kAutorecordTimer);
  EndOralTimerWithWindow(hwnd);
  win::PostQuitMessage(0);
}

// Commands and timers run inside one another (SendMessage, the wait of a message box): the depth
// of those being handled, so that the charts follow the view once the outermost has finished.
// The guard only counts: what follows may show a box, which must never happen in a destructor.
int g_handling = 0;

struct Handling {
  Handling() { ++g_handling; }
  ~Handling() { --g_handling; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;
};

// Runs work as a message handled.
template <typename Work>
void Handled(Work work) {
  {
    const Handling handling;
    work();
  }
  if (g_handling == 0) ChartsFollowTheView();
}

}  // namespace

win::LResult MainWindowProc(win::Hwnd hwnd, unsigned msg, win::WParam w, win::LParam l) {
  // The shell asks before it starts AutoPlay for an inserted disk: 1 refuses.
  if (State().autoplay_message != 0 && msg == State().autoplay_message) return 1;
  switch (msg) {
    case win::WM_CREATE:
      win::SetFocus(hwnd, kStudentDiskBox);
      win::SetTimer(hwnd, kAutorecordTimer, kAutorecordPeriodMs);
      return 0;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
      ClosePopup();
      break;
    case win::WM_COMMAND: {
      CommandOutcome outcome = CommandOutcome::kDefault;
      Handled([&] { outcome = RunCommand(win::CommandId(w), win::NotifyCode(w)); });
      if (outcome == CommandOutcome::kReturnZero) return 0;
      break;
    }
    case win::WM_TIMER:
      Handled([&] { RunTimer(static_cast<int>(w)); });
      break;
    case win::WM_MENUSELECT:
      ShowMenuHelp(static_cast<unsigned>(w & 0xFFFFu), static_cast<unsigned>(l & 0xFFFF));
      break;
    case win::WM_DROPFILES:
      Handled([&] { AcceptDroppedFile(w); });
      break;
    case win::WM_DESTROY:
      EndOfMainWindow(hwnd);
      return 0;
    default:
      break;
  }
  return win::DefWindowProc(hwnd, msg, w, l);
}

}  // namespace tw
