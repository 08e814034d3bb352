/*
 * Turns marked menu actions and column pop-ups into accessible objects that answer each query from
 * the live Qt objects. The Mark functions leave dynamic properties on actions and menus, and
 * NewMenuAccessible picks a class by them. A submenu is the one child of the item that opens it;
 * in a column pop-up the children are entries made on demand from its grid. SetMenuItemMarkable
 * also records the check state last told, so that only changes are announced.
 */
#include "frontends/qt/menu_accessibles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <vector>

#include "frontends/qt/column_menu.h"
#include "frontends/qt/qt_text.h"
#include "resources/accessible_names.h"
#include "resources/templates.h"

namespace tw::qt {

namespace {

constexpr char kCommandProperty[] = "tallwickMenuCommand";
constexpr char kMarkableProperty[] = "tallwickMenuMarkable";
constexpr char kToldCheckedProperty[] = "tallwickMenuToldChecked";
constexpr char kColumnMenuProperty[] = "tallwickColumnMenu";

// The letter a single "&" marks, or a null character.
QChar MnemonicLetter(const QString& text) {
  // The loop stops one short of the end, so a trailing "&" marks nothing. "Save && E&xit" skips
  // the pair and gives X. Upper case makes "&x" and "&X" compare as the same letter.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
    ++i;  // "&&" is a plain "&"
  }
  return QChar();
}

// The menu or menu bar that shows the item.
QWidget* OwnerOf(const QAction* action) {
  for (QObject* object : action->associatedObjects())
    if (qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr)
      return static_cast<QWidget*>(object);
  // An action that sits in no menu has no owner; isValid() then fails, which keeps the other
  // methods from using a null owner.
  return nullptr;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* action) : action_(action) {}

  // An interface can outlive its action, or the action can leave its menu. Both make it invalid,
  // so the methods that read the action or its owner test this first.
  bool isValid() const override { return !action_.isNull() && OwnerOf(action_) != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QWidget* owner = isValid() ? OwnerOf(action_) : nullptr;
    return owner != nullptr ? owner->window()->windowHandle() : nullptr;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(OwnerOf(action_)) : nullptr;
  }
  // An item has at most one child, the menu it opens, so index 0 is the only one answered.
  // childCount() and indexOfChild() follow the same condition and must change with it.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && isValid() && action_->menu() != nullptr
               ? QAccessible::queryAccessibleInterface(action_->menu())
               : nullptr;
  }
  int childCount() const override { return isValid() && action_->menu() != nullptr ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && isValid() && action_->menu() != nullptr &&
                   child->object() == action_->menu()
               ? 0
               : -1;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      // The name a person reads: no "&", and not the accelerator's name after the tab.
      case QAccessible::Name:
        return WithoutMnemonics(ToAnsi(action_->text().section(QLatin1Char('\t'), 0, 0)));
      case QAccessible::Accelerator: return Keys().join(QLatin1Char(';'));
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    QWidget* owner = OwnerOf(action_);
    QRect place;
    if (auto* menu = qobject_cast<QMenu*>(owner)) place = menu->actionGeometry(action_);
    else if (auto* bar = qobject_cast<QMenuBar*>(owner)) place = bar->actionGeometry(action_);
    // The menu gives the item's place in its own coordinates, while accessibility clients expect
    // screen coordinates.
    return QRect(owner->mapToGlobal(place.topLeft()), place.size());
  }
  // An item the program marks is a check box: its state is spoken with it, which a menu item's
  // check mark is not on this platform.
  QAccessible::Role role() const override {
    if (!isValid()) return QAccessible::MenuItem;
    if (action_->isSeparator()) return QAccessible::Separator;
    return action_->property(kMarkableProperty).toBool() ? QAccessible::CheckBox
                                                         : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    QWidget* owner = OwnerOf(action_);
    // An item of a closed menu counts as invisible even when the action itself is set visible.
    s.invisible = !owner->isVisible() || !action_->isVisible();
    s.disabled = !action_->isEnabled();
    s.focusable = !action_->isSeparator();
    QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(owner)) active = menu->activeAction();
    else if (auto* bar = qobject_cast<QMenuBar*>(owner)) active = bar->activeAction();
    // Both tests are needed: an active action in a menu that is not on screen must not be reported
    // as focused.
    s.focused = active == action_ && owner->isVisible();
    // The check state is given only for marked items, in step with role(), which calls just these
    // check boxes.
    if (action_->property(kMarkableProperty).toBool()) {
      s.checkable = true;
      s.checked = action_->isChecked();
    }
    s.hasPopup = action_->menu() != nullptr;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid() || action_->isSeparator()) return {};
    // Each item offers one action: opening its submenu or being pressed. doAction() splits the
    // cases the same way, so a name that does not fit the item does nothing.
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!isValid() || !action_->isEnabled()) return;
    if (name == pressAction() && action_->menu() == nullptr) {
      action_->trigger();
    } else if (name == showMenuAction() && action_->menu() != nullptr) {
      QWidget* owner = OwnerOf(action_);
      // Making the item active in its owner is what brings up its submenu, as moving to it by
      // keyboard would.
      if (auto* menu = qobject_cast<QMenu*>(owner)) menu->setActiveAction(action_);
      else if (auto* bar = qobject_cast<QMenuBar*>(owner)) bar->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return actionNames().contains(name) ? Keys() : QStringList();
  }

 private:
  // The keys that really choose the item: its letter in the open menu when no other item of that
  // menu has it (on the menu bar Alt and the letter, unless the accelerator table takes that key
  // first), and the accelerator of its command.
  QStringList Keys() const {
    // The owner is not null here: text() has tested isValid(), and keyBindingsForAction() finds no
    // names for an invalid item.
    QStringList keys;
    QWidget* owner = OwnerOf(action_);
    const QChar letter = MnemonicLetter(action_->text());
    if (!letter.isNull()) {
      // The count includes the item itself, so 1 means the letter is its own. With "&File" and
      // "&Format" both visible it is 2, and neither is told a letter key. Hidden items do not
      // compete.
      int sharing = 0;
      for (const QAction* other : owner->actions())
        if (other->isVisible() && MnemonicLetter(other->text()) == letter) ++sharing;
      if (sharing == 1) {
        if (qobject_cast<QMenuBar*>(owner) == nullptr) {
          keys << QString(letter);
        } else if (res::FindAccelerator(res::Accelerator::Key::kAltLetter,
                                        letter.toLower().toLatin1()) == nullptr) {
          keys << QStringLiteral("Alt+") + letter;
        }
      }
    }
    const int command = action_->property(kCommandProperty).toInt();
    const std::string accelerator = res::AcceleratorKeyName(res::MainAccelerators(), command);
    // Command 0 belongs to a pop-up's own item, so no accelerator is told for it whatever the
    // lookup gave.
    if (command != 0 && !accelerator.empty()) keys << FromAnsi(accelerator);
    return keys;
  }

  // Becomes null when the action is deleted, which isValid() relies on.
  QPointer<QAction> action_;
};

// The grid is looked up afresh on each use instead of being stored, so a grid that is gone reads
// as null and not as a stale pointer.
ColumnMenuGrid* GridOf(const QMenu* menu) {
  return menu != nullptr ? menu->findChild<ColumnMenuGrid*>() : nullptr;
}

// One entry of a column pop-up: an item of the pop-up, named by its text, a check box as every
// item the program marks.
class ColumnEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ColumnEntryAccessible(QMenu* menu, int index) : menu_(menu), index_(index) {}

  bool isValid() const override {
    const ColumnMenuGrid* grid = GridOf(menu_);
    // The index is checked against the present count, so an entry turns invalid if the grid comes
    // to hold fewer entries.
    return grid != nullptr && index_ < grid->EntryCount();
  }
  // No QObject stands behind an entry, so Qt cannot find its interface by object;
  // ColumnMenuAccessible::child() registers it by hand.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? GridOf(menu_)->EntryText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const ColumnMenuGrid* grid = GridOf(menu_);
    // The grid finds places and check marks by command, not by position, so the index is first
    // turned into its command.
    const QRect place = grid->EntryRect(grid->EntryCommand(index_));
    return QRect(grid->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const ColumnMenuGrid* grid = GridOf(menu_);
    s.invisible = !menu_->isVisible();
    s.focusable = true;
    // current() is a position in the grid, so it is compared with the index and not with the
    // command.
    s.focused = grid->current() == index_ && menu_->isVisible();
    s.checkable = true;
    s.checked = grid->IsChecked(grid->EntryCommand(index_));
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) {
      ColumnMenuGrid* grid = GridOf(menu_);
      // Goes through the grid's own Choose(), again by command.
      grid->Choose(grid->EntryCommand(index_));
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> menu_;
  int index_;
};

// A column pop-up: its items are the grid's entries, in order; the grid itself is only drawn.
class ColumnMenuAccessible : public QAccessibleWidget {
 public:
  explicit ColumnMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return WithoutMnemonics(ToAnsi(menu()->title()));
    return QAccessibleWidget::text(t);
  }
  int childCount() const override {
    // A pop-up without a grid has no children, and child() then refuses each index.
    const ColumnMenuGrid* grid = GridOf(menu());
    return grid != nullptr ? grid->EntryCount() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // The cache owns the entries, which check their pop-up before any use.
    while (static_cast<int>(entries_.size()) <= index) {
      // Entries are made in order up to the one asked for, so an entry's place in the vector
      // equals its index in the grid. Asking for 4 first makes 0 to 4. They are kept and handed
      // out again, so a client sees the same object each time.
      auto* entry = new ColumnEntryAccessible(menu(), static_cast<int>(entries_.size()));
      QAccessible::registerAccessibleInterface(entry);
      entries_.push_back(entry);
    }
    return entries_[static_cast<std::size_t>(index)];
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Compares pointers with the entries made so far; an interface from elsewhere gives -1.
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i] == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const ColumnMenuGrid* grid = GridOf(menu());
    // A negative current() means that no entry is current.
    return grid != nullptr && grid->current() >= 0 ? child(grid->current()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The point and the entries' rectangles are both in screen coordinates.
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

 private:
  QMenu* menu() const { return static_cast<QMenu*>(widget()); }
  // Mutable because child(), a const query, fills it on demand.
  mutable std::vector<QAccessibleInterface*> entries_;
};

}  // namespace

void MarkMenuItem(QAction* action, int command) { action->setProperty(kCommandProperty, command); }

void MarkColumnMenu(QMenu* menu) { menu->setProperty(kColumnMenuProperty, true); }

void SetMenuItemMarkable(QAction* action, bool markable) {
  // The old values have to be read before the properties are overwritten below, or no change would
  // ever be seen.
  const QVariant told = action->property(kToldCheckedProperty);
  const bool was_markable = action->property(kMarkableProperty).toBool();
  action->setProperty(kMarkableProperty, markable);
  // An item that is not markable counts as unchecked, whatever the action itself says.
  const bool checked = markable && action->isChecked();
  action->setProperty(kToldCheckedProperty, checked);
  // The properties are already written at this point, so a client that starts later still reads
  // the right role. On a first call the missing properties read as false, so an unmarkable item
  // announces nothing.
  if (!QAccessible::isActive() || (was_markable == markable && told.toBool() == checked)) return;
  // In a state change event the bits name which states changed, not their new values; the client
  // asks state() for those.
  QAccessible::State changed;
  changed.checkable = was_markable != markable;
  changed.checked = true;
  QAccessibleStateChangeEvent event(action, changed);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* NewMenuAccessible(QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    // Tests that the property exists, not its number, because command 0 is a valid mark.
    if (action->property(kCommandProperty).isValid()) return new MenuItemAccessible(action);
    return nullptr;
  }
  if (auto* menu = qobject_cast<QMenu*>(object))
    if (menu->property(kColumnMenuProperty).toBool()) return new ColumnMenuAccessible(menu);
  // Null leaves an unmarked object to Qt's other accessibility factories.
  return nullptr;
}

}  // namespace tw::qt
