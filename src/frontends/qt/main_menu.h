// The main window's menu bar from a menu table. It reports what the person does as Windows
// does: WM_MENUSELECT for each highlighted item (a command id, or a pop-up's handle with
// MF_POPUP), the closing of the whole menu (flags kMenuClosedFlags), and chosen commands.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <span>

#include "resources/resource_types.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tw::qt {

class ColumnMenuGrid;

class MainMenu : public QObject {
 public:
  struct Handlers {
    std::function<void(unsigned item, unsigned flags)> select;  // WM_MENUSELECT
    std::function<void(int command)> command;                  // WM_COMMAND from a menu item
  };

  MainMenu(QMenuBar* bar, std::span<const res::MenuItem> items, Handlers handlers);

  // Shows the check marks of the window model; items without a mark show none.
  void ShowChecks(const std::map<int, bool>& checks);
  bool Checked(int command) const;

  // For tests and tools.
  QMenu* Popup(int bar_position) const;
  QAction* Action(int command) const;          // nullptr for entries of a column pop-up
  ColumnMenuGrid* ColumnGrid(int command) const;  // the column pop-up holding command

 private:
  void AddItems(QMenu* menu, std::span<const res::MenuItem> items, int bar_position, bool top);
  void Watch(QMenu* menu);
  void Choose(int command);
  void SelectItem(int command);  // WM_MENUSELECT for a highlighted command item
  void EndSessionIfClosed();

  Handlers handlers_;
  std::map<int, QAction*> actions_;
  std::map<int, ColumnMenuGrid*> grid_entries_;
  std::map<int, QMenu*> popups_;  // bar position -> pop-up
  std::map<int, bool> checks_;
  int open_menus_ = 0;
  bool session_ = false;  // a menu is open, so its closing must be told
};

}  // namespace tw::qt
