#include "database/chart_data.h"

#include <algorithm>

#include "core/profile.h"
#include "database/class_rows.h"
#include "database/class_statistics.h"
#include "database/class_table.h"
#include "database/data_file.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "database/score_string.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "recording/warning_budget.h"

namespace tw {

namespace {

// The bars show work not done as 0, as the report does.
std::int32_t ShownValue(std::int32_t value) { return value == kNotDoneScore ? 0 : value; }

// The axis, its top and the expected line of the mode.
void ScaleFor(const ChartInputs& in, win::BarChart& chart) {
  const bool vorendale = in.mode == Mode::kVorendale;
  chart.value_axis = vorendale ? "Percent" : "Level";
  chart.axis_max = vorendale ? 100 : 9;
  chart.line_name = vorendale ? "Expected " + std::to_string(in.expected) + "%"
                              : "Expected level " + std::to_string(in.expected);
  chart.line_value = in.expected;
}

win::BarChart StudentChart(const ChartInputs& in) {
  win::BarChart chart;
  ScaleFor(in, chart);
  const bool selected = in.student >= 0 && static_cast<std::size_t>(in.student) < in.rows.size();
  if (!selected) {
    chart.title = "Scores of the selected student";
    chart.empty_text = "No student is selected: click a name in the students list.";
    return chart;
  }
  const ChartInputs::Row& row = in.rows[static_cast<std::size_t>(in.student)];
  chart.title = "Scores of " + row.name;
  chart.bar_name = row.name;
  if (in.exercises.empty()) chart.empty_text = "No exercises are listed.";
  for (std::size_t i = 0; i < in.exercises.size() && i < row.values.size(); ++i) {
    const std::int32_t value = ShownValue(row.values[i]);
    if (value == kFakedScore) {
      chart.bars.push_back({in.exercises[i] + " (faked)", 0, false});
    } else {
      chart.bars.push_back({in.exercises[i], static_cast<double>(value), true});
    }
  }
  return chart;
}

win::ChartBar ClassBar(const ChartInputs& in, std::size_t column) {
  std::int64_t sum = 0;
  int counted = 0, faked = 0;
  for (const ChartInputs::Row& row : in.rows) {
    if (column >= row.values.size()) continue;
    const std::int32_t value = ShownValue(row.values[column]);
    if (value == kFakedScore) {
      ++faked;
    } else if (value > 0 || in.selection) {
      sum += value;
      ++counted;
    }
  }
  win::ChartBar bar{in.exercises[column], 0, true};
  if (counted > 0) bar.value = static_cast<double>(sum) / counted;
  if (faked > 0) bar.label += " (" + std::to_string(faked) + " faked left out)";
  return bar;
}

win::BarChart ClassChart(const ChartInputs& in) {
  win::BarChart chart;
  ScaleFor(in, chart);
  const std::size_t students = in.rows.size();
  chart.title = "Class average of " + std::to_string(students) +
                (students == 1 ? " student" : " students");
  chart.bar_name = "Class average";
  if (students == 0) {
    chart.empty_text = "No students are listed.";
  } else if (in.exercises.empty()) {
    chart.empty_text = "No exercises are listed.";
  } else {
    for (std::size_t i = 0; i < in.exercises.size(); ++i) chart.bars.push_back(ClassBar(in, i));
  }
  return chart;
}

// The exercises the list shows, but for the one-student view of all exercises, which lists only
// what the student did: the charts show every exercise of the view there, as with a selection.
// A Quillfen score file's view is built from its lines, not from "Sets": its list holds.
std::vector<std::string> ExercisesOfTheCharts() {
  const ViewState& views = Views();
  std::vector<std::string> names;
  if (views.one_student && views.selected_count == 0 &&
      !IsQuillfenScoreFile(views.viewed_file, State().mode)) {
    const ProfileBatch reading_viewed(views.viewed_file);
    for (const Text& key : ExercisesOfTheView(views.viewed_file, DoneFlagsOf(views.viewed_file)))
      names.push_back(key.str());
    return names;
  }
  for (const std::string& entry : ListEntries(ExercisesList()))
    names.push_back(ExerciseNameOf(entry));
  return names;
}

// How many students' averages fall in each band.
win::BarChart AveragesChart(const ClassStatistics& statistics) {
  win::BarChart chart;
  chart.title = "Students by their average";
  chart.bar_name = "Students";
  chart.value_axis = "Students";
  chart.category_axis = statistics.mode == Mode::kVorendale ? "Average %" : "Average level";
  chart.whole_numbers = true;
  std::int32_t most = 1;
  for (const AverageBand& band : statistics.bands) {
    chart.bars.push_back({band.label, static_cast<double>(band.students), true});
    most = std::max(most, band.students);
  }
  chart.axis_max = most;
  if (statistics.exercises.empty()) {
    chart.bars.clear();
    chart.empty_text = "No exercises are listed.";
  }
  return chart;
}

}  // namespace

win::ChartsContent MakeCharts(const ChartInputs& inputs) {
  win::ChartsContent content;
  content.caption = std::string(TutorName(inputs.mode)) + " charts  -  " + inputs.file;
  content.student = StudentChart(inputs);
  content.class_average = ClassChart(inputs);
  const ClassStatistics statistics =
      ComputeClassStatistics(inputs.mode, inputs.expected, inputs.exercises, inputs.rows);
  content.statistics_heading.push_back("");
  content.statistics_heading.insert(content.statistics_heading.end(), inputs.exercises.begin(),
                                    inputs.exercises.end());
  content.statistics_rows = StatisticsRows(statistics);
  content.averages = AveragesChart(statistics);
  return content;
}

ChartInputs ChartInputsOfTheView() {
  ChartInputs in;
  const ProgramState& state = State();
  in.mode = state.mode;
  in.selection = Views().selected_count > 0;
  in.expected = ExpectedOfTheMode(in.mode);
  in.file = Views().viewed_file.str();
  in.exercises = ExercisesOfTheCharts();
  in.student = StudentsList().GetCurSel();
  if (in.exercises.empty()) {
    // Nothing to read: the students without values.
    for (const std::string& name : ListEntries(StudentsList())) in.rows.push_back({name, {}});
    return in;
  }
  if (ListEntries(StudentsList()).empty()) return in;

  // The walk moves the current student and, for a score file, the selection and the view's form.
  const ViewState view = Views();
  {
    WarningBudget budget;
    // Building the view read the viewed file and quoted its faked lines: the charts, which
    // follow every change of the view, do not quote them again each time.
    FirstReadingOf(view.viewed_file);
    const ProfileBatch reading_viewed(view.viewed_file);
    const ProfileBatch reading_data(DataFilePath());
    ForEachClassRow(in.exercises, in.mode,
                    [&](const std::string& name, const std::vector<std::int32_t>& values) {
                      in.rows.push_back({name, values});
                    },
                    NotDone::kMarked);
  }
  Views() = view;
  return in;
}

}  // namespace tw
