/*
 * Ties control models to the widgets that show them. A view keeps its window's handle and the
 * control's index and looks the model up at each use; the model calls back through on_change, and
 * a person's actions go out as posted WM_COMMAND messages. CreateControlView builds the view for a
 * control's kind, then places, names and first fills it, while ViewOfWidget finds the way back
 * from a widget to its view.
 */
#include "frontends/qt/control_view.h"

#include <QWidget>

#include "frontends/qt/accessible_views.h"
#include "frontends/qt/control_views.h"
#include "frontends/qt/qt_text.h"
#include "resources/accessible_names.h"

namespace tw::qt {

ControlView::ControlView(win::Hwnd window, int index) : window_(window), index_(index), id_(-1) {
  // The id is kept in the view, so Notify needs no model; it stays -1 when there is no control.
  if (const win::Control* c = control()) id_ = c->id();
}

win::Control* ControlView::control() const {
  win::Window* w = win::GetWindow(window_);
  if (w == nullptr || index_ < 0 || index_ >= static_cast<int>(w->controls.size())) return nullptr;
  return w->controls[static_cast<std::size_t>(index_)].get();
}

ControlView::~ControlView() {
  // The callback holds this view's address, so a model that outlives the view must not keep it.
  if (win::Control* c = control()) c->on_change = nullptr;
}

void ControlView::Attach() {
  if (win::Control* c = control()) {
    c->on_change = [this](const win::Control&) {
      if (!writing_model_) Refresh();
    };
  }
}

void ControlView::Notify(int code) const {
  win::PostMessage(window_, win::WM_COMMAND, win::MakeCommand(id_, code), 0);
}

ControlView* CreateControlView(win::Hwnd window, int index, QWidget* parent, DialogBaseUnits units) {
  InstallAccessibleViews();
  // The window must exist and index must lie within its controls; neither is turned into a nullptr
  // result here.
  const win::Control& control = *win::GetWindow(window)->controls.at(static_cast<std::size_t>(index));
  ControlView* view = nullptr;
  switch (control.kind()) {
    case res::ControlKind::kStatic: view = NewStaticView(window, index, control, parent); break;
    case res::ControlKind::kBlackFrame: view = NewBlackFrameView(window, index, control, parent); break;
    case res::ControlKind::kPushButton:
    case res::ControlKind::kDefPushButton: view = NewPushButtonView(window, index, control, parent); break;
    case res::ControlKind::kRadioButton:
    case res::ControlKind::kCheckBox: view = NewMarkButtonView(window, index, control, parent); break;
    case res::ControlKind::kListBox: view = NewListBoxView(window, index, control, parent); break;
    case res::ControlKind::kComboBox: view = NewComboBoxView(window, index, control, parent, units); break;
    case res::ControlKind::kEdit: view = NewEditView(window, index, control, parent); break;
  }
  const res::ControlTemplate& t = control.layout();
  QRect place = DluRectToPixels(t.x, t.y, t.width, t.height, units);
  // A drop-down combo box's template height includes its open list; the closed box is as high
  // as its edit field.
  if (control.kind() == res::ControlKind::kComboBox)
    place.setHeight(view->widget()->sizeHint().height());
  view->widget()->setGeometry(place);
  // Labels share the id -1 and get no object name, since one name for several widgets could not
  // tell them apart.
  if (control.id() >= 0) view->widget()->setObjectName(ControlObjectName(control.id()));
  if (const res::DialogTemplate* layout = win::GetWindow(window)->layout) {
    const std::string name = res::AccessibleName(layout->controls, static_cast<std::size_t>(index));
    if (!name.empty()) view->widget()->setAccessibleName(FromAnsi(name));
  }
  // Attach only hooks later changes, so the model's present state has to be shown here.
  view->Refresh();
  return view;
}

QString ControlObjectName(int id) { return QStringLiteral("control_%1").arg(id); }

ControlView* ViewOfWidget(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    // A cross-cast: views derive from a widget class and from ControlView side by side. The climb
    // takes a combo box's edit field to the box itself.
    if (auto* view = dynamic_cast<ControlView*>(w)) return view;
    // The window itself has been tested by now; its parent would belong to another window.
    if (w->isWindow()) break;
  }
  return nullptr;
}

}  // namespace tw::qt
