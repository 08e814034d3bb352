// The message queue: send, post, pump, quit, registered messages and default processing.
#include <algorithm>
#include "text/ascii_case.h"

#include "win/desktop.h"
#include "win/window_engine.h"
#include "win/window_engine_state.h"

namespace tw::win {

using detail::Engine;

namespace {

// What a dialog's procedure leaves to the system, as the default dialog procedure does it.
LResult DefDialogProc(Hwnd hwnd, unsigned msg, WParam w, LParam l) {
  if (msg == WM_CLOSE) {
    PostCommand(hwnd, IDCANCEL, BN_CLICKED);  // Close means Cancel
    return 0;
  }
  return DefWindowProc(hwnd, msg, w, l);
}


}  // namespace

LResult SendMessage(Hwnd hwnd, unsigned msg, WParam w, LParam l) {
  Window* window = GetWindow(hwnd);
  if (!window) return 0;
  // Copy what is needed before the call: the procedure may destroy its own window.
  if (window->is_dialog) {
    const DlgProc proc = window->dialog_proc;
    if (proc && proc(hwnd, msg, w, l)) return 1;
    return DefDialogProc(hwnd, msg, w, l);
  }
  const WndProc proc = window->proc;
  if (proc) return proc(hwnd, msg, w, l);
  return DefWindowProc(hwnd, msg, w, l);
}

void PostMessage(Hwnd hwnd, unsigned msg, WParam w, LParam l) {
  Engine().queue.push_back(Message{hwnd, msg, w, l});
  Services().Wake();
}

LResult SendCommand(Hwnd hwnd, int id, int notification) {
  return SendMessage(hwnd, WM_COMMAND, MakeCommand(id, notification));
}

void PostCommand(Hwnd hwnd, int id, int notification) {
  PostMessage(hwnd, WM_COMMAND, MakeCommand(id, notification));
}

bool PeekMessage(Message& out) {
  auto& queue = Engine().queue;
  if (queue.empty()) return false;
  out = queue.front();
  queue.pop_front();
  return true;
}

LResult DispatchMessage(const Message& m) { return SendMessage(m.hwnd, m.msg, m.w, m.l); }

bool PumpMessages() {
  Services().ProcessPendingInput();
  Message m;
  while (!QuitPosted() && PeekMessage(m)) DispatchMessage(m);
  return !QuitPosted();
}

void PostQuitMessage(int exit_code) {
  auto& e = Engine();
  e.quit_posted = true;
  e.quit_code = exit_code;
  Services().Wake();
}

bool QuitPosted() { return Engine().quit_posted; }
int QuitCode() { return Engine().quit_code; }

unsigned RegisterWindowMessage(std::string_view name) {
  auto& names = Engine().registered;
  // Windows matches registered names without regard to case.
  const auto it = std::find_if(names.begin(), names.end(),
                               [&](const std::string& n) { return EqualsIgnoreAsciiCase(n, name); });
  const auto index = static_cast<unsigned>(it - names.begin());
  if (it == names.end()) names.emplace_back(name);
  return kFirstRegisteredMessage + index;
}

LResult DefWindowProc(Hwnd hwnd, unsigned msg, WParam w, LParam) {
  switch (msg) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      if ((w & 0xFFF0u) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE);
      return 0;
    default:
      return 0;
  }
}

}  // namespace tw::win
