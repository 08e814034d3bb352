/*
 * Supplies accessibility objects for radio buttons and drop-down boxes that are control views, and
 * leaves other objects to Qt. Once the factory is installed, Qt calls it with an object that needs
 * an interface; a null answer lets Qt go on to its other factories. The two classes override only
 * the role, state, names and actions that differ and hand the rest to QAccessibleWidget.
 */
#include "platform/qt/accessible_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/control_view.h"

namespace tw::qt {

namespace {

// Gives the label as it is read on screen: "Save && E&xit" becomes "Save & Exit". The doubled "&&"
// is parked as \x01 first, since removing the single marks would take it away too.
QString PlainText(const QAbstractButton* button) {
  QString text = button->text();
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// A radio button whose mark the program sets: Qt sees a non-exclusive button and would call it a
// check box.
class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {
    addControllingSignal(QLatin1String("clicked(bool)"));
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The checked mark is read from the button at each query, so no copy here can go stale.
    state.checkable = true;
    state.checked = radio()->isChecked();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? PlainText(radio()) : name;
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    // Press comes first in the list, as the button's main action.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  // A press goes through click(), so it emits the same clicked signal as the mouse does and
  // whatever is connected to that runs.
  void doAction(const QString& action) override {
    if (action == pressAction())
      radio()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

// A drop-down box: on this platform Qt names an editable box by its text; the program's boxes
// have fixed names, and their text is their value.
class BoxAccessible : public QAccessibleWidget {
 public:
  explicit BoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<QComboBox*>(widget());
    // A box without a fixed name falls through and is named by its text.
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
      return widget()->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value)
      return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AccessibleView(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // ControlView is a second base beside the Qt class, so only a dynamic_cast can cross from the
  // widget to it.
  if (widget == nullptr || dynamic_cast<ControlView*>(widget) == nullptr) return nullptr;
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) return new RadioAccessible(radio);
  if (auto* box = qobject_cast<QComboBox*>(widget)) return new BoxAccessible(box);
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
