#include "frontends/qt/template_page.h"

#include <QApplication>
#include <QResizeEvent>

namespace tw::qt {

TemplatePage::TemplatePage(win::Hwnd window, QWidget* parent) : QWidget(parent), window_(window) {
  const win::Window* w = win::GetWindow(window);
  const res::DialogTemplate& layout = *w->layout;
  setFont(DialogFont(layout.font_face, layout.point_size));
  units_ = BaseUnitsOf(font());
  template_size_ = QSize(DluToPixelsX(layout.width, units_), DluToPixelsY(layout.height, units_));
  setFixedSize(template_size_);
  for (int i = 0; i < static_cast<int>(w->controls.size()); ++i) {
    views_.push_back(CreateControlView(window, i, this, units_));
    places_.push_back(views_.back()->widget()->geometry());
  }
  // Once more with every view there: a label tells the control it describes, which may stand after
  // it in the template.
  for (ControlView* view : views_) view->Refresh();
}

void TemplatePage::AllowStretch(PlaceRule rule) {
  rule_ = std::move(rule);
  setMinimumSize(template_size_);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QRect TemplatePage::TemplatePlace(int id) const {
  for (std::size_t i = 0; i < views_.size(); ++i)
    if (views_[i]->id() == id) return places_[i];
  return QRect();
}

void TemplatePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!rule_) return;
  const QSize extra = (size() - template_size_).expandedTo(QSize(0, 0));
  for (std::size_t i = 0; i < views_.size(); ++i)
    views_[i]->widget()->setGeometry(rule_(views_[i]->id(), places_[i], extra));
}

ControlView* TemplatePage::FindView(int id) const {
  for (ControlView* view : views_)
    if (view->id() == id) return view;
  return nullptr;
}

void TemplatePage::ShowFocus() {
  const win::Window* w = win::GetWindow(window_);
  if (w == nullptr || w->focus == 0) return;
  // While a menu is open the keyboard is the menu's: a control taking the focus then would be told
  // to assistive technology between every two items. The window's own focus is compared, not the
  // application's, which a menu or another window may hold.
  if (QApplication::activePopupWidget() != nullptr) return;
  ControlView* view = FindView(w->focus);
  if (view == nullptr) return;
  if (ViewOfWidget(window()->focusWidget()) == view) return;
  view->focus_widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace tw::qt
