// A pop-up whose entries stand in columns (the items marked to begin a new column), which QMenu
// cannot lay out by itself: one widget in the pop-up that draws each entry as the style draws a
// menu item, with its check mark, and answers the mouse and the arrow keys. The pop-up keeps the
// keyboard focus (its keys come here through HandleKey), so assistive technology meets the entries
// as the pop-up's own items, each told as it is highlighted.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

#include "resources/resource_types.h"

namespace tw::qt {

class ColumnMenuGrid : public QWidget {
 public:
  // hovered: an entry became the highlighted one; chosen: an entry was clicked or entered.
  ColumnMenuGrid(std::span<const res::MenuItem> items, std::function<void(int command)> hovered,
                 std::function<void(int command)> chosen, QWidget* parent = nullptr);

  void SetChecked(int command, bool on);
  bool IsChecked(int command) const;
  bool HasCommand(int command) const;
  // Where an entry is drawn (empty when there is none): for tests and tools.
  QRect EntryRect(int command) const;
  // Highlights the entry of command as the mouse or a key would, telling hovered.
  void Highlight(int command);
  // Chooses an entry as a click would.
  void Choose(int command);
  // A key pressed while the pop-up is open: true when it moved the highlight or chose. Down and Up
  // walk the entries in order, from the foot of a column to the head of the next; Left and Right go
  // across the columns, and past the outer columns are the menu's.
  bool HandleKey(int key);

  // The entries in order, for assistive technology.
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  QString EntryText(int index) const;
  int EntryCommand(int index) const;
  int current() const { return current_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Entry {
    QString text;
    int command;
    int column;
    int row;
    bool checked = false;
  };
  int EntryAt(QPoint position) const;
  int FindEntry(int column, int row) const;
  void SetCurrent(int index);
  QSize CellSize() const;

  std::vector<Entry> entries_;
  int columns_ = 0;
  int rows_ = 0;
  int current_ = -1;
  std::function<void(int)> hovered_;
  std::function<void(int)> chosen_;
};

}  // namespace tw::qt
