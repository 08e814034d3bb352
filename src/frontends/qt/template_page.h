// The client area of a window built from its dialog template: every control's view at its
// dialog-unit place, in the template's font.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "frontends/qt/control_view.h"
#include "frontends/qt/dialog_units.h"
#include "win/window_engine.h"

namespace tw::qt {

class TemplatePage : public QWidget {
 public:
  // Where a control stands when the page is larger than its template by extra: from its place at
  // the template's size.
  using PlaceRule = std::function<QRect(int id, const QRect& place, QSize extra)>;

  // Fixed at the template's size until AllowStretch.
  TemplatePage(win::Hwnd window, QWidget* parent);

  // Lets the page grow beyond the template's size (never below it), the controls placed by rule.
  void AllowStretch(PlaceRule rule);
  // The control's place at the template's size (empty when there is no such control).
  QRect TemplatePlace(int id) const;
  QSize sizeHint() const override { return template_size_; }

  win::Hwnd hwnd() const { return window_; }
  DialogBaseUnits units() const { return units_; }
  // The view of the control with id, or nullptr.
  ControlView* FindView(int id) const;
  // Gives the focus to the control the window model says has it, when it is not there already.
  void ShowFocus();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  win::Hwnd window_;
  DialogBaseUnits units_;
  QSize template_size_;
  std::vector<ControlView*> views_;  // children of this page, in template order
  std::vector<QRect> places_;        // each view's place at the template's size
  PlaceRule rule_;
};

}  // namespace tw::qt
