// A Qt top-level window that shows one window of the engine: its caption, cursor, focus, menu
// marks and visibility follow the window model (Desktop::WindowChanged).
#pragma once

#include "win/window_engine.h"

class QWidget;

namespace tw::qt {

class TemplatePage;

class WindowView {
 public:
  explicit WindowView(win::Hwnd window) : window_(window) {}
  virtual ~WindowView() = default;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  win::Hwnd hwnd() const { return window_; }
  virtual QWidget* widget() = 0;
  // The template's client area; nullptr for a pop-up of Qt's own (a message box).
  virtual TemplatePage* page() { return nullptr; }
  // Shows the window model's state; called whenever it changes.
  virtual void Refresh() = 0;

 private:
  win::Hwnd window_;
};

// The model's caption as the widget's title.
void ShowCaption(const win::Window& model, QWidget* widget);
// The model's cursor over the widget (a pop-up's; the main window's hourglass is the program's).
void ShowCursor(const win::Window& model, QWidget* widget);

}  // namespace tw::qt
