// Holding the screen saver off, through the freedesktop screen-saver interface of the session
// bus when there is one. Without a bus (or without the service) the request is only remembered,
// so the program still reads back what it set.
#pragma once

#include <cstdint>

namespace tw::qt {

class ScreenSaverHold {
 public:
  ScreenSaverHold();
  ~ScreenSaverHold();
  ScreenSaverHold(const ScreenSaverHold&) = delete;
  ScreenSaverHold& operator=(const ScreenSaverHold&) = delete;

  // True unless this program holds it off.
  bool active() const { return active_; }
  void SetActive(bool active);
  // True while the session's screen saver has our hold (a cookie from Inhibit).
  bool held_on_bus() const { return cookie_ != 0; }

 private:
  bool active_ = true;
  std::uint32_t cookie_ = 0;
};

}  // namespace tw::qt
