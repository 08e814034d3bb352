#include "frontends/qt/qt_front_end.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <memory>

#include "frontends/qt/app_icon.h"
#include "frontends/qt/qt_messages.h"
#include "frontends/qt/qt_desktop.h"
#include "win/window_engine.h"
#include "core/program_state.h"

namespace tw::qt {

int RunQtFrontEnd(const LaunchOptions& options) {
  static int argc = 1;
  static char name[] = "tallwick";
  static char* argv[] = {name, nullptr};
  if (!DisplayNamed()) {
    std::fputs(NoDisplayText("").c_str(), stderr);
    return 1;
  }
  std::unique_ptr<QApplication> app;
  {
    const StartGuard guard;  // a display that cannot be reached ends the run plainly
    app = std::make_unique<QApplication>(argc, argv);
  }
  QApplication::setApplicationName(QStringLiteral("Tallwick"));
  // The installed menu entry's name, by which the desktop matches the window to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tallwick.Tallwick"));
  QApplication::setWindowIcon(TallwickIcon());
  // The program ends when its window procedure posts the quit message, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  QtDesktop desktop;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    State().screen_width = screen->geometry().width();
    State().screen_height = screen->geometry().height();
  }
  SetUpDrives(options);
  if (!StartProgram(options.program_args)) return win::QuitPosted() ? win::QuitCode() : 1;
  if (win::QuitPosted()) return win::QuitCode();
  // The program's loop; a message box open when the quit message comes still ends normally.
  QEventLoop loop;
  desktop.SetQuitHandler([&loop](int exit_code) { loop.exit(exit_code); });
  return loop.exec();
}

}  // namespace tw::qt
