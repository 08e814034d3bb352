// Qt's own messages as the program's user should meet them: no window system gives one plain
// sentence instead of Qt's abort, and a notice that says nothing to a teacher is left out.
#pragma once

#include <QString>

#include <string>

namespace tw::qt {

// What the program says, on standard error, when it finds no display for its window: that none is
// named, or (with Qt's reason) that the one named cannot be opened; then how to work without one,
// with the command that started the program: $TALLWICK_COMMAND ("./run" in a clone), else
// "tallwick".
std::string NoDisplayText(const std::string& qt_reason);

// True when Qt has somewhere to put the window: a platform named in QT_QPA_PLATFORM, or an X11 or
// Wayland display in DISPLAY or WAYLAND_DISPLAY.
bool DisplayNamed();

// Installs the message filter for the rest of the run (once; later calls do nothing).
void InstallQtMessageFilter();

// While the application object is being made: Qt's notices are held back, and a fatal one (Qt
// found no usable window system) ends the run with NoDisplayText and exit status 1. At the end
// of the guard's life the held notices go out as usual.
class StartGuard {
 public:
  StartGuard();
  ~StartGuard();
  StartGuard(const StartGuard&) = delete;
  StartGuard& operator=(const StartGuard&) = delete;
};

// True for the notices the filter drops: Qt's "XDG_RUNTIME_DIR not set" fallback notice, which
// needs nothing from the user (Qt then makes its own private runtime folder).
bool IsDroppedNotice(const QString& message);

}  // namespace tw::qt
