// What assistive technology reads of the main window's menu: each item by the text a person reads
// (no "&", no accelerator name after the tab), with the keys that really choose it and, for the
// items the program marks, whether it is checked; and a column pop-up as a pop-up of its entries,
// each a named, checkable item of its own.
#pragma once

class QAccessibleInterface;
class QAction;
class QMenu;
class QObject;

namespace tw::qt {

// Marks an item of the main menu (command 0 for a pop-up's own item) before it joins a menu, so its
// accessible is ours from the first query on.
void MarkMenuItem(QAction* action, int command);
// Marks a pop-up that holds a column grid, before it joins its menu.
void MarkColumnMenu(QMenu* menu);
// Whether the program marks the item of command (it shows a check mark, set or not); the accessible
// tells "checkable" by it, and a change of the mark is told.
void SetMenuItemMarkable(QAction* action, bool markable);

// The accessible of a marked item or pop-up, else nullptr (for the accessibility factory).
QAccessibleInterface* NewMenuAccessible(QObject* object);

}  // namespace tw::qt
