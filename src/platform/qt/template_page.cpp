/*
 * Builds a view for every control of an engine window's template, scaled by the template's font,
 * and moves Qt's focus to the view the window model names.
 */
#include "platform/qt/template_page.h"

#include <QApplication>

namespace tw::qt {

TemplatePage::TemplatePage(win::Hwnd window, QWidget* parent) : QWidget(parent), window_(window) {
  // The window must be alive and built from a template: a pop-up has no layout to read.
  const win::Window* w = win::GetWindow(window);
  const res::DialogTemplate& layout = *w->layout;
  // The font comes first, because the base units that scale the page and its views are measured
  // from it.
  setFont(DialogFont(layout.font_face, layout.point_size));
  units_ = BaseUnitsOf(font());
  setFixedSize(DluToPixelsX(layout.width, units_), DluToPixelsY(layout.height, units_));
  for (int i = 0; i < static_cast<int>(w->controls.size()); ++i)
    views_.push_back(CreateControlView(window, i, this, units_));
}

ControlView* TemplatePage::FindView(int id) const {
  for (ControlView* view : views_)
    if (view->id() == id) return view;
  return nullptr;
}

void TemplatePage::ShowFocus() {
  const win::Window* w = win::GetWindow(window_);
  if (w == nullptr || w->focus == 0) return;
  ControlView* view = FindView(w->focus);
  if (view == nullptr) return;
  if (ViewOfWidget(QApplication::focusWidget()) == view) return;
  view->focus_widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace tw::qt
