#include "frontends/qt/accessible_views.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontends/qt/control_view.h"
#include "frontends/qt/countdown_accessibles.h"
#include "frontends/qt/menu_accessibles.h"
#include "frontends/qt/qt_text.h"
#include "resources/accessible_names.h"
#include "resources/templates.h"

namespace tw::qt {

namespace {

QString PlainText(const QAbstractButton* button) {
  QString text = button->text();
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

bool InDialog(const ControlView& view) {
  const win::Window* w = win::GetWindow(view.hwnd());
  return w != nullptr && w->is_dialog;
}

// The key that really presses a button: in a dialog its "&" letter with Alt; in the main window the
// key of the accelerator table that gives its command (its "&" letter is only underlined there, and
// Alt with it may do something else), or none.
QString KeyOf(const QAbstractButton* button) {
  const ControlView* view = ViewOfWidget(const_cast<QAbstractButton*>(button));
  if (view == nullptr) return {};
  if (InDialog(*view)) return QKeySequence::mnemonic(button->text()).toString();
  return FromAnsi(res::AcceleratorKeyName(res::MainAccelerators(), view->id()));
}

// A push button, check box or radio button of a template. Its mark is the program's: Qt sees a
// non-exclusive radio button and would call it a check box.
class ButtonAccessible : public QAccessibleWidget {
 public:
  ButtonAccessible(QAbstractButton* button, QAccessible::Role role)
      : QAccessibleWidget(button, role) {
    addControllingSignal(QLatin1String("clicked(bool)"));
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() != QAccessible::Button) {
      state.checkable = true;
      state.checked = button()->isChecked();
    } else if (auto* push = qobject_cast<QPushButton*>(button())) {
      state.defaultButton = push->isDefault();
    }
    state.pressed = button()->isDown();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? PlainText(button()) : name;
    }
    if (t == QAccessible::Accelerator) return KeyOf(button());
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList(OwnAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == OwnAction()) button()->click();
    else QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    const QString key = KeyOf(button());
    return action == OwnAction() && !key.isEmpty() ? QStringList(key) : QStringList();
  }

 private:
  QString OwnAction() const {
    return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
  }
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A static text: read as it shows; a caption or mark that tells about another control is its label
// (the lists' count and summary lines, the viewing marks beside the radio buttons).
class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
    }
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled)
      if (QWidget* described = Described())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(described))
          found.append({face, QAccessible::Labelled});
    return found;
  }

 private:
  QWidget* Described() const {
    const ControlView* view = ViewOfWidget(widget());
    const int id = view != nullptr ? res::LabelledControl(view->id()) : 0;
    if (id == 0 || widget()->parentWidget() == nullptr) return nullptr;
    return widget()->parentWidget()->findChild<QWidget*>(ControlObjectName(id),
                                                         Qt::FindDirectChildrenOnly);
  }
};

// A drop-down box: on this platform Qt names an editable box by its text; the program's boxes
// have fixed names, and their text is their value.
class BoxAccessible : public QAccessibleWidget {
 public:
  explicit BoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<QComboBox*>(widget());
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
      return widget()->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value)
      return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AccessibleView(const QString&, QObject* object) {
  if (QAccessibleInterface* menu = NewMenuAccessible(object)) return menu;
  if (QAccessibleInterface* countdown = NewCountdownAccessible(object)) return countdown;
  // A chart, named by its title and described by its figures (the charts window sets both).
  if (auto* chart = qobject_cast<QChartView*>(object))
    return new QAccessibleWidget(chart, QAccessible::Chart);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || dynamic_cast<ControlView*>(widget) == nullptr) return nullptr;
  if (auto* radio = qobject_cast<QRadioButton*>(widget))
    return new ButtonAccessible(radio, QAccessible::RadioButton);
  if (auto* check = qobject_cast<QCheckBox*>(widget))
    return new ButtonAccessible(check, QAccessible::CheckBox);
  if (auto* push = qobject_cast<QPushButton*>(widget))
    return new ButtonAccessible(push, QAccessible::Button);
  if (auto* box = qobject_cast<QComboBox*>(widget)) return new BoxAccessible(box);
  if (auto* label = qobject_cast<QLabel*>(widget)) return new StaticAccessible(label);
  return nullptr;
}

}  // namespace

void InstallAccessibleViews() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&AccessibleView);
}

}  // namespace tw::qt
