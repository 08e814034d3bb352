/*
 * Builds a Qt menu bar from a menu table and reports highlighting, closing and choosing through
 * two callbacks. Submenus with column breaks show a ColumnMenuGrid, while other pop-ups hold plain
 * actions; the commands in both report through SelectItem and Choose. Watch counts the open
 * pop-ups so that the closing of the whole menu is told once. The marks last given to ShowChecks
 * are kept, because highlighting and choosing read them too.
 */
#include "frontends/qt/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>

#include "frontends/qt/accessible_views.h"
#include "frontends/qt/column_menu.h"
#include "frontends/qt/menu_accessibles.h"
#include "frontends/qt/qt_text.h"
#include "win/window_engine.h"

namespace tw::qt {

namespace {

bool HasColumns(std::span<const res::MenuItem> items) {
  return std::any_of(items.begin(), items.end(),
                     [](const res::MenuItem& item) { return item.column_break; });
}

void CloseAllPopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    // A pop-up that refuses to close stays the active one, so without this break the loop would
    // not end.
    if (!popup->close()) break;
  }
}

// The keys of a column pop-up go to its grid while the pop-up has the keyboard; what the grid
// leaves (Esc, Left and Right past the outer columns) is the menu's.
class ColumnKeys : public QObject {
 public:
  // The menu is the parent, so the filter lives as long as the menu it watches.
  ColumnKeys(QMenu* menu, ColumnMenuGrid* grid) : QObject(menu), grid_(grid) {
    menu->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys on the keypad carry KeypadModifier, so they count as plain keys; with other
    // modifiers the key is left to the menu. A true result from the grid keeps the key from the
    // menu.
    return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier
               ? grid_->HandleKey(key->key())
               : false;
  }

 private:
  ColumnMenuGrid* grid_;
};

// A pop-up made before it joins its parent, so its accessible (and its item's) is ours from the
// first query on.
QMenu* NewPopup(const char* text, QWidget* parent, std::span<const res::MenuItem> children) {
  auto* menu = new QMenu(FromAnsi(text), parent);
  MarkMenuItem(menu->menuAction(), 0);
  if (HasColumns(children)) MarkColumnMenu(menu);
  return menu;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar, std::span<const res::MenuItem> items, Handlers handlers)
    : QObject(bar), handlers_(std::move(handlers)) {
  InstallAccessibleViews();
  int position = 0;
  for (const res::MenuItem& item : items) {
    if (item.kind == res::MenuItem::Kind::kPopup) {
      QMenu* menu = NewPopup(item.text, bar, item.children);
      bar->addMenu(menu);
      popups_[position] = menu;
      Watch(menu);
      const unsigned handle = win::MenuPopupHandle(position);
      // Connected after Watch, so the session is already open when the handler hears of the
      // pop-up.
      connect(menu, &QMenu::aboutToShow, this,
              [this, handle] { handlers_.select(handle, win::MF_POPUP | win::MF_HILITE); });
      AddItems(menu, item.children, position, true);
    } else if (item.kind == res::MenuItem::Kind::kCommand) {
      auto* action = new QAction(FromAnsi(item.text), bar);
      MarkMenuItem(action, item.command);
      bar->addAction(action);
      actions_[item.command] = action;
      const int command = item.command;
      connect(action, &QAction::triggered, this, [this, command] { Choose(command); });
    }
    // Counts every entry, even one that adds nothing to the bar, because handles and popups_ go by
    // the position in the table.
    ++position;
  }
}

// Fills one pop-up and calls itself for nested ones. bar_position stays that of the bar's pop-up
// all the way down; top is true only for entries directly in that pop-up.
void MainMenu::AddItems(QMenu* menu, std::span<const res::MenuItem> items, int bar_position,
                        bool top) {
  int position = 0;
  for (const res::MenuItem& item : items) {
    switch (item.kind) {
      case res::MenuItem::Kind::kSeparator:
        menu->addSeparator();
        break;
      case res::MenuItem::Kind::kCommand: {
        auto* action = new QAction(FromAnsi(item.text), menu);
        MarkMenuItem(action, item.command);
        menu->addAction(action);
        const int command = item.command;
        actions_[command] = action;
        connect(action, &QAction::triggered, this, [this, command] { Choose(command); });
        connect(action, &QAction::hovered, this, [this, command] { SelectItem(command); });
        break;
      }
      case res::MenuItem::Kind::kPopup: {
        QMenu* sub = NewPopup(item.text, menu, item.children);
        menu->addMenu(sub);
        Watch(sub);
        // The fourth entry of the third bar pop-up gets SubMenuPopupHandle(2, 3); pop-ups nested
        // deeper are reported with handle 0.
        const unsigned handle = top ? win::SubMenuPopupHandle(bar_position, position) : 0;
        connect(sub->menuAction(), &QAction::hovered, this,
                [this, handle] { handlers_.select(handle, win::MF_POPUP | win::MF_HILITE); });
        if (HasColumns(item.children)) {
          auto* grid = new ColumnMenuGrid(
              item.children,
              [this](int command) { SelectItem(command); },
              [this](int command) {
                // A choice in the grid triggers no QAction, so the menu is closed by hand. This
                // comes before Choose so that the open count has dropped and the closing is told
                // ahead of the command.
                CloseAllPopups();
                Choose(command);
              });
          auto* holder = new QWidgetAction(sub);
          // The grid is made without a parent; the widget action takes ownership of it and itself
          // belongs to the pop-up.
          holder->setDefaultWidget(grid);
          sub->addAction(holder);
          new ColumnKeys(sub, grid);
          // Grid commands are kept here and not in actions_, so Action gives nullptr for them and
          // ShowChecks marks them through the grid.
          for (const res::MenuItem& child : item.children)
            if (child.kind == res::MenuItem::Kind::kCommand) grid_entries_[child.command] = grid;
        } else {
          AddItems(sub, item.children, bar_position, false);
        }
        break;
      }
    }
    ++position;
  }
}

void MainMenu::SelectItem(int command) {
  const unsigned flags = win::MF_HILITE | (Checked(command) ? win::MF_CHECKED : 0u);
  handlers_.select(static_cast<unsigned>(command), flags);
}

void MainMenu::Watch(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this] {
    // A bar pop-up with a submenu open counts 2; the session lasts until both are hidden.
    ++open_menus_;
    session_ = true;
  });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    open_menus_ = std::max(0, open_menus_ - 1);
    // Moving along the menu bar hides one pop-up and shows the next in the same turn.
    if (open_menus_ == 0) QTimer::singleShot(0, this, [this] { EndSessionIfClosed(); });
  });
}

// Reached from both the timer in Watch and Choose; whichever comes first clears session_, and the
// other then finds nothing to tell. If another pop-up has opened by the time the timer fires, the
// count is not 0 and the session goes on.
void MainMenu::EndSessionIfClosed() {
  if (open_menus_ != 0 || !session_) return;
  // Cleared before the handler runs, so a call back into here cannot report the closing twice.
  session_ = false;
  handlers_.select(0, win::kMenuClosedFlags);
}

void MainMenu::Choose(int command) {
  // Windows closes the menu before the command arrives.
  EndSessionIfClosed();
  // A checkable action has just toggled itself; the mark is the program's to set.
  if (QAction* action = Action(command)) {
    const bool on = Checked(command);
    // Checkable is set before checked, because only a checkable action can be checked.
    action->setCheckable(on);
    action->setChecked(on);
  }
  // Last, so the handler finds the closing told and the old mark restored, and may then change the
  // marks itself.
  handlers_.command(command);
}

void MainMenu::ShowChecks(const std::map<int, bool>& checks) {
  // Stored first, since Checked reads checks_ in the loops below.
  checks_ = checks;
  for (const auto& [command, action] : actions_) {
    const bool on = Checked(command);
    // Unmarked items are not checkable, so the style draws no empty box beside them; assistive
    // technology still hears every item the program marks as checkable.
    if (action->isCheckable() != on) action->setCheckable(on);
    if (action->isChecked() != on) action->setChecked(on);
    // Being in the map is enough here, whatever the value. With {12: true, 13: false}, 12 shows a
    // mark, 13 shows none but is announced as markable, and 14 is neither.
    SetMenuItemMarkable(action, checks_.count(command) != 0);
  }
  for (const auto& [command, grid] : grid_entries_) grid->SetChecked(command, Checked(command));
}

// A command that is not in the map counts as unmarked.
bool MainMenu::Checked(int command) const {
  const auto it = checks_.find(command);
  return it != checks_.end() && it->second;
}

// Knows only the pop-ups directly on the bar; a position that holds anything else gives nullptr.
QMenu* MainMenu::Popup(int bar_position) const {
  const auto it = popups_.find(bar_position);
  return it == popups_.end() ? nullptr : it->second;
}

QAction* MainMenu::Action(int command) const {
  const auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

// Gives nullptr for a command that is not in a column submenu.
ColumnMenuGrid* MainMenu::ColumnGrid(int command) const {
  const auto it = grid_entries_.find(command);
  return it == grid_entries_.end() ? nullptr : it->second;
}

}  // namespace tw::qt
