/*
 * Builds a QMessageBox from Windows message-box flags and turns the way it was closed back into a
 * Windows answer code. MakeMessageBox only creates the box and hands its ownership to the caller;
 * MessageBoxAnswer is for afterwards, when a button has been clicked or the box closed without
 * one. Both work out the button set from the flags, so they must be given the same flags.
 */
#include "platform/qt/message_box.h"

#include <QAbstractButton>

#include "platform/qt/qt_text.h"
#include "platform/window_messages.h"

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

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, std::string_view text,
                                            std::string_view caption, unsigned flags) {
  auto box = std::make_unique<QMessageBox>(IconOf(flags), FromAnsi(caption), MessageText(text),
                                           ButtonsOf(flags), owner);
  box->setObjectName(QStringLiteral("tallwick_message_box"));
  // Without this Qt guesses the format, and a text that looks like HTML would lose its tags.
  box->setTextFormat(Qt::PlainText);
  // The first button is the default, as on Windows.
  const QMessageBox::StandardButtons buttons = ButtonsOf(flags);
  // Each set from ButtonsOf holds Yes or Ok, so the default is a button the box has.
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
  // Reached when no standard button was clicked: MB_YESNO has no Cancel, so it answers IDNO.
  const QMessageBox::StandardButtons buttons = ButtonsOf(flags);
  if (buttons.testFlag(QMessageBox::Cancel)) return win::IDCANCEL;
  if (buttons.testFlag(QMessageBox::No)) return win::IDNO;
  return win::IDOK;
}

}  // namespace tw::qt
