/*
 * Looks up key events of one window in a table and runs the matching command. An application-wide
 * filter meets a key first as a ShortcutOverride, which it accepts so that no shortcut takes the
 * key, then as a KeyPress, which calls the command callback. Both passes use the same lookup, and
 * a key without a match goes on to its widget.
 */
#include "frontends/qt/accelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tw::qt {

namespace {

// The mask drops the keypad modifier, so a key of the keypad can still match; Meta stays in, so
// holding it prevents a match.
constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

int AcceleratorCommand(std::span<const res::Accelerator> table, const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & kShiftCtrlAlt;
  const int code = key.key();
  for (const res::Accelerator& a : table) {
    bool match = false;
    switch (a.key) {
      case res::Accelerator::Key::kAltLetter:
        // The lower-case letter typed with Alt: Shift would make it another character.
        match = mods == Qt::AltModifier && a.letter >= 'a' && a.letter <= 'z' &&
                code == Qt::Key_A + (a.letter - 'a');
        break;
      case res::Accelerator::Key::kEscape: match = mods == 0 && code == Qt::Key_Escape; break;
      case res::Accelerator::Key::kF1: match = mods == 0 && code == Qt::Key_F1; break;
      case res::Accelerator::Key::kTab: match = mods == 0 && code == Qt::Key_Tab; break;
      // Qt usually reports Shift+Tab as Key_Backtab, so either code counts.
      case res::Accelerator::Key::kShiftTab:
        match = mods == Qt::ShiftModifier && (code == Qt::Key_Backtab || code == Qt::Key_Tab);
        break;
    }
    if (match) return a.command;
  }
  return 0;
}

// The window is the parent and deletes the filter with itself; the table is held as a span, so its
// storage must outlive the filter.
AcceleratorFilter::AcceleratorFilter(QWidget* window, std::span<const res::Accelerator> table,
                                     std::function<void(int)> command)
    : QObject(window), window_(window), table_(table), command_(std::move(command)) {
  qApp->installEventFilter(this);
}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
    return false;
  const int command = AcceleratorCommand(table_, *static_cast<QKeyEvent*>(event));
  if (command == 0) return false;
  if (type == QEvent::ShortcutOverride) {
    event->accept();  // the key comes as a key press, not as a widget's shortcut
    return true;
  }
  command_(command);
  return true;
}

}  // namespace tw::qt
