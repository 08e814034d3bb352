/*
 * Lays out menu commands in columns of equal cells and handles their painting, mouse and keys
 * itself. The constructor gives each command a column and a row; geometry, hit tests and arrow
 * keys all work from that pair and from one common cell size. Mouse and keys both move the
 * highlight through SetCurrent, which reports it to the hover callback, and both choose through
 * Choose, which calls the chosen callback. Keys the grid has no use for are ignored, so that they
 * reach the menu around it.
 */
#include "platform/qt/column_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

constexpr int kColumnGap = 3;  // room for the rule between two columns

}  // namespace

ColumnMenuGrid::ColumnMenuGrid(std::span<const res::MenuItem> items,
                               std::function<void(int)> hovered, std::function<void(int)> chosen,
                               QWidget* parent)
    : QWidget(parent), hovered_(std::move(hovered)), chosen_(std::move(chosen)) {
  // Commands A, B and C, with a column break at C, get (0, 0), (0, 1) and (1, 0), which makes two
  // columns and two rows.
  int column = 0, row = 0;
  for (const res::MenuItem& item : items) {
    if (item.kind != res::MenuItem::Kind::kCommand) continue;
    // A break before the first entry is passed over, as it would leave column 0 empty.
    if (item.column_break && !entries_.empty()) {
      ++column;
      row = 0;
    }
    entries_.push_back(Entry{FromAnsi(item.text), item.command, column, row});
    // The row is advanced first, so rows_ becomes the height of the longest column, not its last
    // index.
    rows_ = std::max(rows_, ++row);
  }
  columns_ = entries_.empty() ? 0 : column + 1;
  // Without tracking, Qt reports mouse moves only while a button is down, and the highlight would
  // not follow the pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ColumnMenuGrid::SetChecked(int command, bool on) {
  for (Entry& e : entries_)
    if (e.command == command && e.checked != on) {
      // A repaint is asked for only when a mark really changes.
      e.checked = on;
      update();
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
  // Measured as if it could be checked, so that the width has room for a mark whether or not one
  // is set.
  option.checkType = QStyleOptionMenuItem::NonExclusive;
  const QFontMetrics metrics(font());
  int width = 0;
  for (const Entry& e : entries_) {
    if (metrics.horizontalAdvance(e.text) > width) {
      width = metrics.horizontalAdvance(e.text);
      option.text = e.text;
    }
  }
  // The width is capped at the text plus three item heights: a text 80 wide in items 20 high gives
  // at most 140.
  const QSize item = style()->sizeFromContents(QStyle::CT_MenuItem, &option,
                                               QSize(width, metrics.height()), this);
  // The style keeps room for an accelerator name and a pop-up arrow, which no entry here has.
  return QSize(std::min(item.width(), width + 3 * item.height()), item.height());
}

QSize ColumnMenuGrid::sizeHint() const {
  const QSize cell = CellSize();
  // Gaps lie only between columns: three columns 100 wide need 306. The max keeps a grid without
  // columns from a negative width.
  return QSize(columns_ * cell.width() + std::max(0, columns_ - 1) * kColumnGap,
               rows_ * cell.height());
}

QRect ColumnMenuGrid::EntryRect(int command) const {
  const QSize cell = CellSize();
  for (const Entry& e : entries_)
    if (e.command == command)
      return QRect(e.column * (cell.width() + kColumnGap), e.row * cell.height(), cell.width(),
                   cell.height());
  // An unknown command gives an empty rectangle, which contains no point.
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
    option.state |= QStyle::State_Enabled;
    // The highlight is kept as an index, so it is compared with the position in the list, not with
    // the command.
    if (i == current_) option.state |= QStyle::State_Selected;
    else option.state &= ~QStyle::State_Selected;
    style()->drawControl(QStyle::CE_MenuItem, &option, &p, this);
  }
  p.setPen(palette().color(QPalette::Mid));
  for (int c = 1; c < columns_; ++c) {
    // The middle pixel of the gap: with cells 100 wide the first gap covers 100 to 102 and the
    // rule stands at 101.
    const int x = c * (cell.width() + kColumnGap) - kColumnGap / 2 - 1;
    p.drawLine(x, 0, x, height());
  }
}

// Gives -1 in the gap between columns and below the end of a short column.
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
  // Moves within one entry end here, so the hover callback is not called again for each of them.
  if (index == current_) return;
  current_ = index;
  update();
  if (index >= 0 && hovered_) hovered_(entries_[static_cast<std::size_t>(index)].command);
}

// A command that is not in the grid leaves the highlight where it was.
void ColumnMenuGrid::Highlight(int command) {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
    if (entries_[static_cast<std::size_t>(i)].command == command) SetCurrent(i);
}

void ColumnMenuGrid::Choose(int command) {
  // Both callbacks may be empty, and calling an empty std::function would throw.
  if (HasCommand(command) && chosen_) chosen_(command);
}

void ColumnMenuGrid::mouseMoveEvent(QMouseEvent* event) {
  const int at = EntryAt(event->position().toPoint());
  // Over a gap the last entry stays highlighted, which avoids a flicker between columns.
  if (at >= 0) SetCurrent(at);
}

void ColumnMenuGrid::mouseReleaseEvent(QMouseEvent* event) {
  // The entry under the pointer at release counts, wherever the button went down, so a press can
  // be dragged to its choice.
  const int at = EntryAt(event->position().toPoint());
  if (at >= 0 && event->button() == Qt::LeftButton)
    Choose(entries_[static_cast<std::size_t>(at)].command);
}

void ColumnMenuGrid::leaveEvent(QEvent*) {
  // The hover callback is not told that the highlight has gone.
  current_ = -1;
  update();
}

void ColumnMenuGrid::keyPressEvent(QKeyEvent* event) {
  if (entries_.empty()) {
    event->ignore();
    return;
  }
  // With nothing highlighted, an arrow key of any direction starts at the first entry.
  if (current_ < 0) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
        event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
      SetCurrent(0);
      return;
    }
    event->ignore();
    return;
  }
  const Entry& e = entries_[static_cast<std::size_t>(current_)];
  int target = -1;
  switch (event->key()) {
    case Qt::Key_Up:
      target = e.row > 0 ? FindEntry(e.column, e.row - 1) : -1;
      if (target < 0) {  // wrap to the last entry of the column
        // Columns can be shorter than rows_, so the search goes up from the longest column's last
        // row: in a column of three out of five rows it tries 4 and 3 and stops at 2.
        for (int r = rows_ - 1; r >= 0 && target < 0; --r) target = FindEntry(e.column, r);
      }
      break;
    case Qt::Key_Down:
      target = FindEntry(e.column, e.row + 1);
      // In a column of one entry this finds the same entry again, and SetCurrent then does
      // nothing.
      if (target < 0) target = FindEntry(e.column, 0);
      break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int column = e.column + (event->key() == Qt::Key_Left ? -1 : 1);
      if (column < 0 || column >= columns_) {
        event->ignore();  // the menu closes this pop-up or moves along the menu bar
        return;
      }
      // Keeps the row where it can and otherwise takes the nearest one above: from row 4 into a
      // column of three it lands on row 2. Row 0 exists in each column, so a target is found.
      for (int r = e.row; r >= 0 && target < 0; --r) target = FindEntry(column, r);
      break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Choose(e.command);
      return;
    default:
      event->ignore();
      return;
  }
  if (target >= 0) SetCurrent(target);
}

}  // namespace tw::qt
