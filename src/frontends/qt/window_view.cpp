/*
 * Brings a Qt widget's title and cursor in line with the window model, calling a setter only when
 * something has to change.
 */
#include "frontends/qt/window_view.h"

#include <QWidget>

#include "frontends/qt/qt_text.h"

namespace tw::qt {

void ShowCaption(const win::Window& model, QWidget* widget) {
  const QString caption = FromAnsi(model.caption);
  if (widget->windowTitle() != caption) widget->setWindowTitle(caption);
}

void ShowCursor(const win::Window& model, QWidget* widget) {
  const bool hourglass = model.cursor == win::Cursor::kHourglass;
  if (hourglass && widget->cursor().shape() != Qt::WaitCursor) widget->setCursor(Qt::WaitCursor);
  // WA_SetCursor is set only while the widget has a cursor of its own.
  if (!hourglass && widget->testAttribute(Qt::WA_SetCursor)) widget->unsetCursor();
}

}  // namespace tw::qt
