#include "shell/charts_window.h"

#include <cstdint>

#include "core/program_state.h"
#include "database/chart_data.h"
#include "database/view_state.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// What the charts last shown were made from, beyond the lists themselves.
struct ShownView {
  std::uint32_t view_changes = 0;
  Mode mode = Mode::kVorendale;
  std::int16_t expected_level = 0;
  std::int16_t expected_percent = 0;
  bool operator==(const ShownView&) const = default;
};

ShownView g_shown;

ShownView ViewNow() {
  const ProgramState& state = State();
  return ShownView{Views().changes, state.mode, state.expected_level, state.expected_percent};
}

win::ChartsContent ChartsNow() {
  g_shown = ViewNow();
  return MakeCharts(ChartInputsOfTheView());
}

}  // namespace

void OpenChartsOfTheView() { win::Services().OpenCharts(ChartsNow()); }

void ChartsFollowTheView() {
  win::Desktop& desktop = win::Services();
  // Once the main window is gone its lists are too: nothing is left to follow.
  if (win::MainWindow() == 0 || !desktop.ChartsOpen() || ViewNow() == g_shown) return;
  desktop.RefreshCharts(ChartsNow());
}

}  // namespace tw
