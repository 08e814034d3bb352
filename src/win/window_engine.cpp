// Windows, their controls, focus, captions, menu marks, dialogs and dropped files.
#include "win/window_engine.h"

#include <algorithm>

#include "win/desktop.h"
#include "win/window_engine_state.h"

namespace tw::win {

namespace detail {

// The one state that the functions of the engine share, built at the first call and so ready
// whenever it is asked for.
EngineState& Engine() {
  static EngineState state;
  return state;
}

}  // namespace detail

using detail::Engine;

// With a repeated id the first control wins. The window owns its controls, so the pointer is good
// only while the window lives.
Control* Window::Find(int id) {
  for (auto& c : controls)
    if (c->id() == id) return c.get();
  return nullptr;
}

namespace {

// The map holds the window by pointer, so the reference stays good while other windows are added,
// until DestroyWindow erases this one.
Window& NewWindow() {
  auto& e = Engine();
  auto w = std::make_unique<Window>();
  w->handle = e.next_handle++;
  Window& ref = *w;
  e.windows.emplace(ref.handle, std::move(w));
  return ref;
}

// The window keeps the address of the layout, which must therefore outlive it. A null caption is
// replaced because a string cannot be made from null.
void BuildControls(Window& w, const res::DialogTemplate& layout) {
  w.layout = &layout;
  w.caption = layout.caption ? layout.caption : "";
  for (const res::ControlTemplate& t : layout.controls) w.controls.push_back(std::make_unique<Control>(t));
}

void Changed(Hwnd hwnd) { Services().WindowChanged(hwnd); }

}  // namespace

// ---- windows -----------------------------------------------------------------------------------

Hwnd CreateFromTemplate(const res::DialogTemplate& layout, WndProc proc) {
  Window& w = NewWindow();
  BuildControls(w, layout);
  w.proc = proc;
  // Copied before the message goes out: a WM_CREATE handler may destroy the window, and w would
  // then refer to nothing.
  const Hwnd hwnd = w.handle;
  SendMessage(hwnd, WM_CREATE);
  return hwnd;
}

Hwnd CreatePopupWindow(std::string_view caption) {
  Window& w = NewWindow();
  w.is_popup = true;
  w.caption = std::string(caption);
  return w.handle;
}

void DestroyWindow(Hwnd hwnd) {
  auto& e = Engine();
  Window* w = GetWindow(hwnd);
  if (!w || w->destroying) return;
  // Set before WM_DESTROY is sent, so that a handler calling DestroyWindow again returns at once
  // and MainWindow passes this window over.
  w->destroying = true;
  SendMessage(hwnd, WM_DESTROY);
  // Timers and queued messages are cleared after the handler has run, so that those it added for
  // this window go too.
  detail::ForgetQueuedTimerMessages(hwnd, -1);
  std::erase_if(e.timers, [&](const detail::Timer& t) { return t.hwnd == hwnd; });
  std::erase_if(e.queue, [&](const Message& m) { return m.hwnd == hwnd; });
  e.windows.erase(hwnd);
  // Signalled after the erase, so a front end that looks the handle up gets null and can tell that
  // the window is gone.
  Changed(hwnd);
}

Window* GetWindow(Hwnd hwnd) {
  auto& e = Engine();
  const auto it = e.windows.find(hwnd);
  return it == e.windows.end() ? nullptr : it->second.get();
}

Control* GetControl(Hwnd hwnd, int id) {
  Window* w = GetWindow(hwnd);
  return w ? w->Find(id) : nullptr;
}

Hwnd MainWindow() {
  for (const auto& [handle, w] : Engine().windows)  // handles grow: the first alive is the oldest
    if (!w->is_dialog && !w->is_popup && !w->destroying) return handle;
  return 0;
}

void SetCaption(Hwnd hwnd, std::string_view caption) {
  Window* w = GetWindow(hwnd);
  // A value that stays the same is not signalled, which spares the front end needless work; the
  // setters below do likewise.
  if (!w || w->caption == caption) return;
  w->caption = std::string(caption);
  Changed(hwnd);
}

void SetCursor(Hwnd hwnd, Cursor cursor) {
  Window* w = GetWindow(hwnd);
  if (!w || w->cursor == cursor) return;
  w->cursor = cursor;
  Changed(hwnd);
}

void SetFocus(Hwnd hwnd, int control_id) {
  Window* w = GetWindow(hwnd);
  if (!w || w->focus == control_id) return;
  // Kept because the new focus is stored before CBN_KILLFOCUS is sent: the handler already sees
  // the new focus, while the message names the control that lost it.
  const int old = w->focus;
  w->focus = control_id;
  Changed(hwnd);
  // A combo box that loses the focus tells its parent, as Windows combo boxes do.
  const Control* lost = w->Find(old);
  if (lost && lost->kind() == res::ControlKind::kComboBox)
    SendMessage(hwnd, WM_COMMAND, MakeCommand(old, CBN_KILLFOCUS));
}

void ShowWindow(Hwnd hwnd, bool visible) {
  Window* w = GetWindow(hwnd);
  if (!w || w->visible == visible) return;
  w->visible = visible;
  Changed(hwnd);
}

void DragAcceptFiles(Hwnd hwnd, bool accept) {
  if (Window* w = GetWindow(hwnd)) w->accepts_drops = accept;
}

void CheckMenuItem(Hwnd hwnd, int command, bool checked) {
  Window* w = GetWindow(hwnd);
  if (!w) return;
  auto it = w->menu_checks.find(command);
  // A command without an entry counts as unchecked in MenuItemChecked, yet its first call here is
  // stored and signalled even when it clears the mark.
  if (it != w->menu_checks.end() && it->second == checked) return;
  w->menu_checks[command] = checked;
  Changed(hwnd);
}

bool MenuItemChecked(Hwnd hwnd, int command) {
  Window* w = GetWindow(hwnd);
  if (!w) return false;
  const auto it = w->menu_checks.find(command);
  return it != w->menu_checks.end() && it->second;
}

// Pop-up handles live above 0x1000, clear of every command number, and fit the 16-bit item
// value of WM_MENUSELECT.
unsigned MenuPopupHandle(int bar_position) { return 0x1001u + static_cast<unsigned>(bar_position); }
// Each bar position has room for 0x20 entries: bar 2, position 3 gives 0x1100 + 0x40 + 3 = 0x1143.
// Position 0x20 would give the handle of the next bar position's first entry.
unsigned SubMenuPopupHandle(int bar_position, int position) {
  return 0x1100u + static_cast<unsigned>(bar_position) * 0x20u + static_cast<unsigned>(position);
}

// ---- dialogs -----------------------------------------------------------------------------------

Hwnd CreateDialogWindow(const res::DialogTemplate& layout, DlgProc proc) {
  Window& w = NewWindow();
  BuildControls(w, layout);
  w.is_dialog = true;
  w.dialog_proc = proc;
  const Hwnd hwnd = w.handle;
  // A dialog procedure that returns true lets the first tab stop take the focus.
  if (SendMessage(hwnd, WM_INITDIALOG) != 0) {
    // Looked up again, since the procedure may have destroyed the dialog during WM_INITDIALOG. A
    // true result replaces a focus that the procedure set itself; false keeps it.
    if (Window* d = GetWindow(hwnd)) {
      for (const auto& c : d->controls) {
        if (c->style() & res::kTabStop) {
          d->focus = c->id();
          break;
        }
      }
    }
  }
  return hwnd;
}

// The window is not destroyed here: the flag and the result stay in it for whoever runs the
// dialog, and Wake lets a waiting loop notice them. A second call replaces the first result.
void EndDialog(Hwnd dialog, LResult result) {
  Window* w = GetWindow(dialog);
  if (!w || !w->is_dialog) return;
  w->dialog_ended = true;
  w->dialog_result = result;
  Services().Wake();
}

bool EndDialogOnCancel(Hwnd dialog, unsigned msg, WParam w) {
  // Windows uses the low four bits of a WM_SYSCOMMAND value itself, so they are masked off: 0xF063
  // still counts as SC_CLOSE, 0xF060.
  const bool close = msg == WM_SYSCOMMAND && (w & 0xFFF0u) == SC_CLOSE;
  const bool cancel = msg == WM_COMMAND && CommandId(w) == IDCANCEL;
  if (!close && !cancel) return false;
  EndDialog(dialog, IDCANCEL);
  return true;
}

// ---- dropped files -----------------------------------------------------------------------------

WParam CreateDrop(std::vector<std::string> dos_paths) {
  // The paths stay in the engine until DragFinish erases them, so each handle needs that call.
  // Afterwards the handle counts 0 files and gives empty paths.
  auto& e = Engine();
  const WParam handle = e.next_drop++;
  e.drops[handle] = std::move(dos_paths);
  return handle;
}

int DragQueryFileCount(WParam drop) {
  const auto& drops = Engine().drops;
  const auto it = drops.find(drop);
  return it == drops.end() ? 0 : static_cast<int>(it->second.size());
}

std::string DragQueryFile(WParam drop, int index, std::size_t size) {
  const auto& drops = Engine().drops;
  const auto it = drops.find(drop);
  // A size of 0 must be caught here, because size - 1 below would wrap round to the largest value
  // and return the whole path.
  if (it == drops.end() || index < 0 || index >= static_cast<int>(it->second.size()) || size == 0)
    return "";
  const std::string& path = it->second[static_cast<std::size_t>(index)];
  // One place is left for the terminator of a Windows buffer: size 5 gives at most 4 characters.
  return path.substr(0, std::min(path.size(), size - 1));
}

void DragFinish(WParam drop) { Engine().drops.erase(drop); }

// ---- reset -------------------------------------------------------------------------------------

void ResetEngine() { Engine() = detail::EngineState{}; }

}  // namespace tw::win
