// The client area of a window built from its dialog template: every control's view at its
// dialog-unit place, in the template's font.
#pragma once

#include <QWidget>

#include <vector>

#include "platform/qt/control_view.h"
#include "platform/qt/dialog_units.h"
#include "platform/window_engine.h"

namespace tw::qt {

class TemplatePage : public QWidget {
 public:
  TemplatePage(win::Hwnd window, QWidget* parent);

  win::Hwnd hwnd() const { return window_; }
  DialogBaseUnits units() const { return units_; }
  // The view of the control with id, or nullptr.
  ControlView* FindView(int id) const;
  // Gives the focus to the control the window model says has it, when it is not there already.
  void ShowFocus();

 private:
  win::Hwnd window_;
  DialogBaseUnits units_;
  std::vector<ControlView*> views_;  // children of this page, in template order
};

}  // namespace tw::qt
