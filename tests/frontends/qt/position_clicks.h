// What the position-click tests share: where a person clicks a control of the main window (the
// middle of its place in template "M", on the window, whatever widget lies there), and a window
// procedure that notes the commands that reach it instead of acting on them.
#pragma once

#include <QPoint>
#include <QWidget>
#include <utility>
#include <vector>

#include "frontends/qt/dialog_units.h"
#include "resources/resource_types.h"
#include "win/window_engine.h"

namespace tw::testing {

// The middle of the control's place, in the coordinates of the top-level window that holds page.
// A drop-down combo box's place includes its open list: the middle of its first line instead.
inline QPoint ControlCentreOnWindow(const QWidget& page, qt::DialogBaseUnits units,
                                    const res::ControlTemplate& t) {
  const QRect place = qt::DluRectToPixels(t.x, t.y, t.width, t.height, units);
  QPoint centre = place.center();
  if (t.kind == res::ControlKind::kComboBox) centre.setY(place.top() + qt::DluToPixelsY(6, units));
  return page.mapTo(page.window(), centre);
}

// While it lives, the window's procedure notes every WM_COMMAND (control id, notification code)
// and passes the rest on; a click's command then changes nothing but the list. With pass_on the
// commands are noted and then carried out as ever.
class CommandSpy {
 public:
  explicit CommandSpy(win::Hwnd window, bool pass_on = false) : window_(window), pass_on_(pass_on) {
    win::Window* w = win::GetWindow(window);
    original_ = w->proc;
    current_ = this;
    w->proc = &Proc;
  }
  ~CommandSpy() {
    if (win::Window* w = win::GetWindow(window_)) w->proc = original_;
    current_ = nullptr;
  }
  CommandSpy(const CommandSpy&) = delete;
  CommandSpy& operator=(const CommandSpy&) = delete;

  // The commands noted since the last call, in their order.
  std::vector<std::pair<int, int>> Take() { return std::exchange(commands_, {}); }

 private:
  static win::LResult Proc(win::Hwnd hwnd, unsigned msg, win::WParam w, win::LParam l) {
    if (msg == win::WM_COMMAND && current_ != nullptr) {
      current_->commands_.emplace_back(win::CommandId(w), win::NotifyCode(w));
      if (!current_->pass_on_) return 0;
    }
    return current_ != nullptr ? current_->original_(hwnd, msg, w, l)
                               : win::DefWindowProc(hwnd, msg, w, l);
  }

  static inline CommandSpy* current_ = nullptr;
  win::Hwnd window_;
  bool pass_on_;
  win::WndProc original_ = nullptr;
  std::vector<std::pair<int, int>> commands_;
};

}  // namespace tw::testing
