/*
 * Routes Qt's messages through one process-wide handler and words the text shown when no display
 * can be used. InstallQtMessageFilter puts Filter in place and keeps the earlier handler, to which
 * PassOn forwards. StartGuard switches the filter's mode through the globals below: while it
 * lives, messages collect in held, and its destructor replays them in order. A fatal message in
 * that time ends the process instead.
 */
#include "frontends/qt/qt_messages.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tw::qt {

std::string NoDisplayText(const std::string& qt_reason) {
  std::string text = qt_reason.empty()
                         ? "tallwick: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set);"
                           " the window needs one.\n"
                         : "tallwick: the display could not be opened (" + qt_reason +
                               "); the window needs one.\n";
  // The command as a person types it where the program was started: ./run names itself so.
  const QByteArray command = qgetenv("TALLWICK_COMMAND");
  return text + "To work without a window, run a script of actions: " +
         (command.isEmpty() ? std::string("tallwick") : command.toStdString()) +
         " --script FILE (see --help).\n";
}

namespace {

struct HeldMessage {
  QtMsgType type;
  // Copied, because the context given to a handler holds only a borrowed pointer.
  QByteArray category;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
bool installed = false;
bool starting = false;
std::vector<HeldMessage> held;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previous_handler) previous_handler(type, context, message);
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Tested before anything is held, so this notice can never become the reason taken from
  // held.front().
  if (IsDroppedNotice(message)) return;
  if (starting) {
    if (type == QtFatalMsg) {
      // Qt's first notice names the cause ("could not connect to display :1"); its fatal text
      // only advises reinstalling.
      const QString reason = held.empty() ? message : held.front().text;
      std::fputs(NoDisplayText(reason.section(QLatin1Char('\n'), 0, 0).toStdString()).c_str(),
                 stderr);
      // _Exit runs no destructors or exit handlers and need not flush streams.
      std::fflush(stderr);
      std::_Exit(1);  // Qt is half made; nothing of the program's has started yet
    }
    held.push_back({type, QByteArray(context.category ? context.category : ""), message});
    return;
  }
  PassOn(type, context, message);
}

}  // namespace

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool IsDroppedNotice(const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void InstallQtMessageFilter() {
  // A second install would get Filter itself back as the previous handler, and PassOn would then
  // recurse without end.
  if (installed) return;
  installed = true;
  previous_handler = qInstallMessageHandler(&Filter);
}

StartGuard::StartGuard() {
  InstallQtMessageFilter();
  starting = true;
}

StartGuard::~StartGuard() {
  starting = false;
  std::vector<HeldMessage> messages;
  // Emptying held lets a later guard start with none of these messages.
  messages.swap(held);
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    PassOn(m.type, context, m.text);
  }
}

}  // namespace tw::qt
