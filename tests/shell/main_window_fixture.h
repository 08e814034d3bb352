// The program started in a fresh home with a fake desktop: the main window exists, the settings
// are loaded and the lists were filled once. Tests type into the boxes and send commands as the
// window would receive them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/window_services.h"
#include "database/view_state.h"
#include "shell/shell_test_home.h"
#include "shell/startup.h"
#include "support/fake_desktop.h"
#include "win/window_engine.h"

namespace tw::testing {

class MainWindowTest : public ShellTestHome {
 protected:
  // Runs start-up with these program arguments; false when it ended the program.
  bool Start(std::vector<std::string> args = {}) {
    const bool started = StartProgram(args);
    main_ = win::MainWindow();
    return started;
  }

  win::Control& Box(int id) { return *win::GetControl(main_, id); }
  const std::string& Caption() { return win::GetWindow(main_)->caption; }
  void Type(int box, std::string_view text) { Box(box).SetText(text); }
  void Command(int id, int notification = 0) { win::SendCommand(main_, id, notification); }
  void Pump() { win::PumpMessages(); }
  // The texts of the message boxes shown so far, and forgets them.
  std::vector<std::string> TakeBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : desktop_.boxes) texts.push_back(box.text);
    desktop_.boxes.clear();
    return texts;
  }

  FakeDesktop desktop_;
  win::Hwnd main_ = 0;
};

inline constexpr const char* kTypeAFilename =
    "Type a filename (up to 8 letters -- you can omit the \".SCO\" or \".QFO\") in the DATA FILE "
    "box!";

}  // namespace tw::testing
