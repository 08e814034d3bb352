// The window engine: windows built from dialog templates, their control models, the message queue
// with send, post and pump, timers on the time the front end hands in, and modal dialogs.
//
// One thread. SendMessage runs the window procedure to its end at once; PostMessage queues a
// message for the loop; PumpMessages drains the queue (after letting the front end turn waiting
// user input into messages). Modal waits (message boxes, dialogs) are run by the front end, which
// keeps dispatching posted messages and timers while they are open.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/resource_types.h"
#include "win/controls.h"
#include "win/window_messages.h"

namespace tw::win {

using WndProc = LResult (*)(Hwnd, unsigned, WParam, LParam);
// A dialog procedure returns true when it handled the message.
using DlgProc = bool (*)(Hwnd, unsigned, WParam, LParam);

struct Window {
  Hwnd handle = 0;
  const res::DialogTemplate* layout = nullptr;
  std::string caption;
  Cursor cursor = Cursor::kArrow;
  int focus = 0;  // id of the control with the focus, 0 for none (the window itself)
  bool visible = false;
  bool accepts_drops = false;
  bool is_dialog = false;  // a modal dialog run by DialogBox
  bool is_popup = false;   // a front end's own pop-up (a message box): no template, no procedure
  bool destroying = false;  // WM_DESTROY is being sent; gone once DestroyWindow returns
  bool dialog_ended = false;
  LResult dialog_result = 0;
  WndProc proc = nullptr;
  DlgProc dialog_proc = nullptr;
  std::vector<std::unique_ptr<Control>> controls;  // in template order
  std::map<int, bool> menu_checks;                 // command id -> check mark (menu "M")

  Control* Find(int id);  // nullptr when the window has no such control
};

// ---- windows -----------------------------------------------------------------------------------

// Creates a hidden window from a template; the main window's procedure receives WM_CREATE before
// this returns.
Hwnd CreateFromTemplate(const res::DialogTemplate& layout, WndProc proc);
// A window without template or procedure for a front end's own pop-up (a message box), so that
// the program can find it as the last active pop-up and set its caption.
Hwnd CreatePopupWindow(std::string_view caption);
// Sends WM_DESTROY, then forgets the window, its timers and its queued messages.
void DestroyWindow(Hwnd hwnd);
Window* GetWindow(Hwnd hwnd);
Control* GetControl(Hwnd hwnd, int id);
Hwnd MainWindow();  // the oldest window alive that is no dialog or pop-up; 0 when none
void SetCaption(Hwnd hwnd, std::string_view caption);
void SetCursor(Hwnd hwnd, Cursor cursor);
void SetFocus(Hwnd hwnd, int control_id);
void ShowWindow(Hwnd hwnd, bool visible);
void DragAcceptFiles(Hwnd hwnd, bool accept);
void CheckMenuItem(Hwnd hwnd, int command, bool checked);
bool MenuItemChecked(Hwnd hwnd, int command);
// The handle of the pop-up at position of the main menu ("M"), and of a pop-up inside a pop-up:
// stable small numbers above 0x1000, as GetSubMenu gives handles.
unsigned MenuPopupHandle(int bar_position);
unsigned SubMenuPopupHandle(int bar_position, int position);

// ---- messages ----------------------------------------------------------------------------------

LResult SendMessage(Hwnd hwnd, unsigned msg, WParam w = 0, LParam l = 0);
void PostMessage(Hwnd hwnd, unsigned msg, WParam w = 0, LParam l = 0);
// Sends WM_COMMAND for a command id (or a control notification) to the window.
LResult SendCommand(Hwnd hwnd, int id, int notification = 0);
void PostCommand(Hwnd hwnd, int id, int notification = 0);
// Dispatches every waiting message, including those posted meanwhile; true unless the quit message
// was seen.
bool PumpMessages();
// Takes the next queued message; false when the queue is empty.
struct Message {
  Hwnd hwnd;
  unsigned msg;
  WParam w;
  LParam l;
};
bool PeekMessage(Message& out);
LResult DispatchMessage(const Message& m);
void PostQuitMessage(int exit_code);
bool QuitPosted();
int QuitCode();
unsigned RegisterWindowMessage(std::string_view name);  // the same number for the same name

// The default processing of a message the procedure passed on (WM_CLOSE destroys the window).
LResult DefWindowProc(Hwnd hwnd, unsigned msg, WParam w, LParam l);

// ---- timers ------------------------------------------------------------------------------------

void SetTimer(Hwnd hwnd, int id, unsigned period_ms);  // replaces a timer of the same id
void KillTimer(Hwnd hwnd, int id);
bool TimerExists(Hwnd hwnd, int id);
// Posts WM_TIMER for every timer that is due at now_ms (milliseconds on the front end's monotonic
// clock); a timer fires at most once per call, as Windows coalesces them.
void RunDueTimers(std::int64_t now_ms);
// Milliseconds from now_ms until the next timer is due, or -1 without timers.
std::int64_t NextTimerDelay(std::int64_t now_ms);

// ---- dialogs -----------------------------------------------------------------------------------

// Creates the dialog's window (not yet shown) and sends it WM_INITDIALOG; the front end's
// DialogBox runs it until EndDialog.
Hwnd CreateDialogWindow(const res::DialogTemplate& layout, DlgProc proc);
void EndDialog(Hwnd dialog, LResult result);
// The Close of the dialog's system menu and its Cancel button end it with IDCANCEL: true when msg
// (with w) was one of them, for a dialog procedure that has no more to do for either.
bool EndDialogOnCancel(Hwnd dialog, unsigned msg, WParam w);

// ---- dropped files ----------------------------------------------------------------------------

// A front end makes a drop of DOS paths and sends WM_DROPFILES with the handle as wParam; the
// window procedure reads it with DragQueryFile and releases it with DragFinish.
WParam CreateDrop(std::vector<std::string> dos_paths);
int DragQueryFileCount(WParam drop);
// The path at index, cut to size - 1 characters (a buffer of size bytes); "" when there is none.
std::string DragQueryFile(WParam drop, int index, std::size_t size);
void DragFinish(WParam drop);

// Everything back to the start (tests).
void ResetEngine();

}  // namespace tw::win
