#include "frontends/qt/message_box.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSpacerItem>

#include "frontends/qt/qt_text.h"
#include "win/window_messages.h"

namespace tw::qt {

namespace {

QMessageBox::StandardButtons ButtonsOf(unsigned flags) {
  switch (flags & win::MB_BUTTONS_MASK) {
    case win::MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case win::MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case win::MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & win::MB_ICON_MASK) {
    case win::MB_ICONSTOP: return QMessageBox::Critical;
    case win::MB_ICONQUESTION: return QMessageBox::Question;
    case win::MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case win::MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Esc and the close box answer Cancel where the box has it, and OK on a box with OK alone; a box
// with Yes and No but no Cancel ignores both, as Windows boxes do (Qt would answer No).
class Box : public QMessageBox {
 public:
  Box(unsigned flags, const QString& caption, const QString& text, QWidget* owner)
      : QMessageBox(IconOf(flags), caption, text, ButtonsOf(flags), owner),
        escapes_(!ButtonsOf(flags).testFlag(QMessageBox::No) ||
                 ButtonsOf(flags).testFlag(QMessageBox::Cancel)) {
    if (!escapes_) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapes_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapes_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  const bool escapes_;
};

// Room the window frame takes from the title bar besides the title: the icon and the buttons.
constexpr int kTitleBarExtra = 160;

// A box as wide as its title needs, so a short message does not cut its caption: a spacer across
// the box's grid is the one width a message box's layout honours.
void KeepTitleWhole(QMessageBox& box) {
  QFont title_font = box.font();
  title_font.setBold(true);  // the frame's title is drawn bold by many window managers
  const int wanted = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, std::string_view text,
                                            std::string_view caption, unsigned flags) {
  std::unique_ptr<QMessageBox> box =
      std::make_unique<Box>(flags, FromAnsi(caption), MessageText(text), owner);
  box->setObjectName(QStringLiteral("tallwick_message_box"));
  box->setTextFormat(Qt::PlainText);
  KeepTitleWhole(*box);
  // The first button is the default, as on Windows.
  const QMessageBox::StandardButtons buttons = ButtonsOf(flags);
  box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  return box;
}

int MessageBoxAnswer(const QMessageBox& box, unsigned flags) {
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return win::IDOK;
    case QMessageBox::Cancel: return win::IDCANCEL;
    case QMessageBox::Yes: return win::IDYES;
    case QMessageBox::No: return win::IDNO;
    default: break;
  }
  const QMessageBox::StandardButtons buttons = ButtonsOf(flags);
  if (buttons.testFlag(QMessageBox::Cancel)) return win::IDCANCEL;
  if (buttons.testFlag(QMessageBox::No)) return win::IDNO;
  return win::IDOK;
}

}  // namespace tw::qt
