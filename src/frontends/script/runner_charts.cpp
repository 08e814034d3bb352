// The charts window of a run without a screen: what it shows goes into the transcript, each time
// it opens, is raised or changes.
#include "frontends/script/runner.h"
#include "win/chart_text.h"

namespace tw::headless {

// Renders a charts content as indented transcript lines and remembers whether the window is open.
// Opening, raising and changing all pass through EmitCharts, which also keeps a copy in charts_ so
// the charts can be printed later without a new event. Each nested block raises depth_ and must
// lower it again, or everything emitted afterwards stays indented.
void Runner::OpenCharts(const win::ChartsContent& content) {
  EmitCharts(charts_open_ ? "charts window raised " : "charts window opened ", content);
  charts_open_ = true;
}

// A change that arrives while the window is closed is dropped whole: nothing is emitted and
// charts_ keeps its earlier content.
void Runner::RefreshCharts(const win::ChartsContent& content) {
  if (!charts_open_) return;
  EmitCharts("charts window changed ", content);
}

void Runner::EmitCharts(const std::string& head, const win::ChartsContent& content) {
  charts_ = content;
  Emit(head + Quote(content.caption));
  ++depth_;
  EmitChart(content.student);
  EmitChart(content.class_average);
  EmitStatistics(content);
  --depth_;
}

void Runner::EmitStatistics(const win::ChartsContent& content) {
  Emit("statistics");
  ++depth_;
  std::string heading;
  // Starts at 1 because column 0 belongs to the row names, which the loop below prints ahead of
  // the colon.
  for (std::size_t i = 1; i < content.statistics_heading.size(); ++i)
    heading += (i > 1 ? " " : "") + Quote(content.statistics_heading[i]);
  Emit("exercises " + heading);
  for (const std::vector<std::string>& row : content.statistics_rows) {
    std::string line = Quote(row.front()) + ":";
    // An empty cell becomes "-" so that later values keep their column.
    for (std::size_t i = 1; i < row.size(); ++i) line += " " + (row[i].empty() ? "-" : row[i]);
    Emit(line);
  }
  EmitChart(content.averages);
  --depth_;
}

void Runner::EmitChart(const win::BarChart& chart) {
  const std::string line =
      chart.line_name.empty()
          ? std::string()
          : ", line " + Quote(chart.line_name) + " at " + win::ChartNumber(chart.line_value);
  Emit("chart " + Quote(chart.title) + ": " + Quote(chart.value_axis) + " 0 to " +
       win::ChartNumber(chart.axis_max) + ", bars " + Quote(chart.bar_name) + line);
  ++depth_;
  if (!chart.empty_text.empty()) Emit("shows " + Quote(chart.empty_text));
  for (const win::ChartBar& bar : chart.bars)
    Emit(Quote(bar.label) + " " + (bar.drawn ? win::ChartNumber(bar.value) : std::string("no bar")));
  --depth_;
}

void Runner::CloseCharts() {
  if (!charts_open_) Fail("the charts window is not open");
  charts_open_ = false;
  Emit("charts window closed");
}

}  // namespace tw::headless
