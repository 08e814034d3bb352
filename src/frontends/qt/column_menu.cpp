/*
 * Turns a menu's command items into a grid of equal cells, painted through the style, and reports
 * highlighting and choosing through two callbacks. The constructor fixes each entry's column and
 * row; size, painting and hit testing then all derive from CellSize, which keeps what is drawn and
 * what is clicked in step. Mouse moves, arrow keys and Highlight meet in SetCurrent, which tells
 * hovered_, while clicks and the Enter keys meet in Choose, which tells chosen_. An entry's index
 * in entries_ is also its child number in the accessibility events, which are sent in the parent
 * widget's name.
 */
#include "frontends/qt/column_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

constexpr int kColumnGap = 3;  // room for the rule between two columns

}  // namespace

ColumnMenuGrid::ColumnMenuGrid(std::span<const res::MenuItem> items,
                               std::function<void(int)> hovered, std::function<void(int)> chosen,
                               QWidget* parent)
    : QWidget(parent), hovered_(std::move(hovered)), chosen_(std::move(chosen)) {
  int column = 0, row = 0;
  for (const res::MenuItem& item : items) {
    // Other kinds get no entry, so an index in entries_ can differ from the item's place in items.
    if (item.kind != res::MenuItem::Kind::kCommand) continue;
    // A break on the very first entry is ignored, as it would leave column 0 empty.
    if (item.column_break && !entries_.empty()) {
      ++column;
      row = 0;
    }
    entries_.push_back(Entry{FromAnsi(item.text), item.command, column, row});
    // rows_ ends as the length of the longest column: three entries, a break and five more give
    // rows_ 5 and columns_ 2.
    rows_ = std::max(rows_, ++row);
  }
  columns_ = entries_.empty() ? 0 : column + 1;
  // Without tracking, move events come only while a button is held, and the highlight would not
  // follow the pointer.
  setMouseTracking(true);
  // The pop-up keeps the focus: a focused grid would be a stop without a name.
  setFocusPolicy(Qt::NoFocus);
}

QString ColumnMenuGrid::EntryText(int index) const {
  return index >= 0 && index < EntryCount() ? entries_[static_cast<std::size_t>(index)].text
                                            : QString();
}

int ColumnMenuGrid::EntryCommand(int index) const {
  return index >= 0 && index < EntryCount() ? entries_[static_cast<std::size_t>(index)].command : 0;
}

void ColumnMenuGrid::SetChecked(int command, bool on) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // An entry already in the wanted state is passed over, so setting it again neither repaints
    // nor tells anything.
    if (e.command != command || e.checked == on) continue;
    e.checked = on;
    update();
    if (QAccessible::isActive() && parentWidget() != nullptr) {
      QAccessible::State changed;
      // The event carries which states changed, not their new values; checked is set here for
      // unmarking too.
      changed.checked = true;
      QAccessibleStateChangeEvent event(parentWidget(), changed);
      event.setChild(static_cast<int>(i));
      QAccessible::updateAccessibility(&event);
    }
  }
}

bool ColumnMenuGrid::IsChecked(int command) const {
  for (const Entry& e : entries_)
    if (e.command == command) return e.checked;
  return false;
}

bool ColumnMenuGrid::HasCommand(int command) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [command](const Entry& e) { return e.command == command; });
}

QSize ColumnMenuGrid::CellSize() const {
  // As high as the style makes a menu item, as wide as the widest text with its mark.
  QStyleOptionMenuItem option;
  option.initFrom(this);
  option.menuItemType = QStyleOptionMenuItem::Normal;
  // Measured as checkable whether or not anything is marked, so the cells keep their width when a
  // mark comes or goes.
  option.checkType = QStyleOptionMenuItem::NonExclusive;
  const QFontMetrics metrics(font());
  int width = 0;
  for (const Entry& e : entries_) {
    if (metrics.horizontalAdvance(e.text) > width) {
      width = metrics.horizontalAdvance(e.text);
      option.text = e.text;
    }
  }
  // The result is capped below: with a widest text of 100 pixels and an item height of 20, a cell
  // is at most 160 wide.
  const QSize item = style()->sizeFromContents(QStyle::CT_MenuItem, &option,
                                               QSize(width, metrics.height()), this);
  // The style keeps room for an accelerator name and a pop-up arrow, which no entry here has.
  return QSize(std::min(item.width(), width + 3 * item.height()), item.height());
}

QSize ColumnMenuGrid::sizeHint() const {
  const QSize cell = CellSize();
  // Gaps lie only between columns, so three columns have two; the max keeps an empty grid from
  // getting a negative width.
  return QSize(columns_ * cell.width() + std::max(0, columns_ - 1) * kColumnGap,
               rows_ * cell.height());
}

// The place is looked up by command and the first match wins, so each entry needs a command of its
// own to have its own cell.
QRect ColumnMenuGrid::EntryRect(int command) const {
  const QSize cell = CellSize();
  for (const Entry& e : entries_)
    if (e.command == command)
      return QRect(e.column * (cell.width() + kColumnGap), e.row * cell.height(), cell.width(),
                   cell.height());
  return QRect();
}

void ColumnMenuGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QSize cell = CellSize();
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    // Only a marked entry shows a mark; the others keep its room.
    option.checkType = e.checked ? QStyleOptionMenuItem::NonExclusive
                                 : QStyleOptionMenuItem::NotCheckable;
    option.checked = e.checked;
    option.maxIconWidth = 0;
    option.text = e.text;
    option.rect = EntryRect(e.command);
    option.menuRect = rect();
    // Entries have no disabled state, so they are drawn enabled whatever the widget's own state
    // is.
    option.state |= QStyle::State_Enabled;
    if (i == current_) option.state |= QStyle::State_Selected;
    else option.state &= ~QStyle::State_Selected;
    style()->drawControl(QStyle::CE_MenuItem, &option, &p, this);
  }
  p.setPen(palette().color(QPalette::Mid));
  for (int c = 1; c < columns_; ++c) {
    // The middle pixel of the gap before column c: with cells 100 wide the first gap covers 100 to
    // 102, and x is 103 - 1 - 1 = 101.
    const int x = c * (cell.width() + kColumnGap) - kColumnGap / 2 - 1;
    p.drawLine(x, 0, x, height());
  }
}

// The gaps between columns and the room under a shorter column belong to no entry and give -1.
int ColumnMenuGrid::EntryAt(QPoint position) const {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
    if (EntryRect(entries_[static_cast<std::size_t>(i)].command).contains(position)) return i;
  return -1;
}

int ColumnMenuGrid::FindEntry(int column, int row) const {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    if (e.column == column && e.row == row) return i;
  }
  return -1;
}

void ColumnMenuGrid::SetCurrent(int index) {
  // Moving the mouse within one cell ends here, so hovered_ is told once for each change of entry
  // and not for each move.
  if (index == current_) return;
  current_ = index;
  update();
  if (index < 0) return;
  if (QAccessible::isActive() && parentWidget() != nullptr) {
    // The entry is the pop-up's item at its index (see the pop-up's accessible).
    QAccessibleEvent focus(parentWidget(), QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
  }
  if (hovered_) hovered_(entries_[static_cast<std::size_t>(index)].command);
}

// A command that is not in the grid leaves the highlight where it was.
void ColumnMenuGrid::Highlight(int command) {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
    if (entries_[static_cast<std::size_t>(i)].command == command) SetCurrent(i);
}

void ColumnMenuGrid::Choose(int command) {
  if (HasCommand(command) && chosen_) chosen_(command);
}

void ColumnMenuGrid::mouseMoveEvent(QMouseEvent* event) {
  const int at = EntryAt(event->position().toPoint());
  if (at >= 0) SetCurrent(at);
}

void ColumnMenuGrid::mouseReleaseEvent(QMouseEvent* event) {
  const int at = EntryAt(event->position().toPoint());
  // The release chooses, whichever entry the press was on; other buttons and releases outside the
  // entries do nothing.
  if (at >= 0 && event->button() == Qt::LeftButton)
    Choose(entries_[static_cast<std::size_t>(at)].command);
}

void ColumnMenuGrid::leaveEvent(QEvent*) {
  // Set directly and not through SetCurrent: hovered_ hears nothing of the leaving, but coming
  // back to the same entry tells it again.
  current_ = -1;
  update();
}

// False hands the key back to the caller, which is how keys the grid has no use for stay with the
// menu.
bool ColumnMenuGrid::HandleKey(int key) {
  const int count = EntryCount();
  if (count == 0) return false;
  const bool arrow =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
  if (current_ < 0) {
    if (!arrow) return false;
    // With nothing highlighted, Up starts at the last entry and the other arrows at the first.
    SetCurrent(key == Qt::Key_Up ? count - 1 : 0);
    return true;
  }
  const Entry& e = entries_[static_cast<std::size_t>(current_)];
  switch (key) {
    case Qt::Key_Down: SetCurrent((current_ + 1) % count); return true;
    // Adding count keeps the remainder from going negative: from entry 0 of 8, (0 + 8 - 1) % 8 is
    // 7.
    case Qt::Key_Up: SetCurrent((current_ + count - 1) % count); return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int column = e.column + (key == Qt::Key_Left ? -1 : 1);
      if (column < 0 || column >= columns_) return false;  // the menu closes or moves on
      int target = -1;
      // Where the neighbouring column is shorter, the search climbs to its nearest entry: from row
      // 4 into a column of three it tries 4 and 3, then finds 2.
      for (int r = e.row; r >= 0 && target < 0; --r) target = FindEntry(column, r);
      if (target >= 0) SetCurrent(target);
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Choose(e.command); return true;
    default: return false;
  }
}

}  // namespace tw::qt
