/*
 * Gives assistive technology two objects: the large type as static text, read from a property of
 * its widget, and a tiny child widget whose reappearing is a notification. NewCountdownAccessible
 * tells them apart, the first by its property and the second by its class. AnnounceCountdownIn
 * makes one announcer for a window at first need and uses it again for each later text.
 */
#include "frontends/qt/countdown_accessibles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "frontends/qt/accessible_views.h"

namespace tw::qt {

namespace {

constexpr char kAnnouncerName[] = "tallwick_countdown_announcement";

// The large type: its text is the time shown.
class CountdownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CountdownTextAccessible(QWidget* overlay)
      : QAccessibleWidget(overlay, QAccessible::StaticText) {}

  // Only the name is fixed here; the time itself goes out through the text interface below.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QStringLiteral("Time left for the oral exam");
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast moves the pointer to the second base class; a bare this, returned as void*, would
    // carry the wrong address.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text is read, never edited or selected.
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Single characters are not measured: each one answers with the whole widget's rectangle.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // One run without attributes spans the whole text, whatever the offset asked for.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // Fetched anew at each question, so the answer is the time last stored by the overlay, with no
  // copy here to fall behind.
  QString Shown() const { return widget()->property(kCountdownTextProperty).toString(); }
};

// Drawn as nothing, one pixel in the window's corner, it exists to be shown with each time told.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QLatin1String(kAnnouncerName));
    // Even its one pixel must let clicks through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
  }
};

}  // namespace

void AnnounceCountdownIn(QWidget* window, const QString& text) {
  if (window == nullptr) return;
  InstallAccessibleViews();
  // Direct children only, so that an announcer in a box opened over this window is not taken for
  // the window's own.
  auto* announcer =
      window->findChild<Announcer*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
  if (announcer == nullptr) announcer = new Announcer(window);
  // Shown again with its new name: the notification appears anew, which is what is spoken.
  announcer->hide();
  // Named while hidden, so that the new text is already in place when the widget appears.
  announcer->setAccessibleName(text);
  announcer->show();
}

QAccessibleInterface* NewCountdownAccessible(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  // The property exists once a time has been set on the widget; the overlay sets it before it
  // shows itself.
  if (widget->property(kCountdownTextProperty).isValid())
    return new CountdownTextAccessible(widget);
  // Announcer declares no Q_OBJECT, so qobject_cast cannot pick it out and dynamic_cast does.
  if (dynamic_cast<Announcer*>(widget) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace tw::qt
