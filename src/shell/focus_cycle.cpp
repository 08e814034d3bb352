#include "shell/focus_cycle.h"

#include "core/window_services.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// Tab order; Shift+Tab walks it backwards.
constexpr int kCycle[] = {kStudentDiskBox, kDataFileBox, kExercisesList, kStudentsList};
constexpr int kCycleLength = 4;

}  // namespace

int NextFocus(int focused_id, bool forward) {
  for (int i = 0; i < kCycleLength; ++i) {
    if (kCycle[i] != focused_id) continue;
    return kCycle[(i + (forward ? 1 : kCycleLength - 1)) % kCycleLength];
  }
  // From any other control (a button, a radio button, the window itself).
  return forward ? kExercisesList : kStudentDiskBox;
}

void CycleFocus(bool forward) {
  const win::Hwnd main = win::MainWindow();
  const win::Window* window = win::GetWindow(main);
  if (!window) return;
  win::SetFocus(main, NextFocus(window->focus, forward));
}

}  // namespace tw
