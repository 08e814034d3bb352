#include "database/class_table.h"

#include <algorithm>

#include "core/profile.h"
#include "database/class_rows.h"
#include "database/class_statistics.h"
#include "database/main_lists.h"
#include "database/score_string.h"
#include "database/summary_sentence.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "recording/warning_budget.h"
#include "text/ascii_case.h"
#include "text/text_ops.h"

namespace tw {

namespace {

std::string ValueCell(std::int32_t value) {
  return value == kFakedScore ? std::string(kFakedCell) : std::to_string(value);
}

// The average as the report's row gives it: Vorendale whole percent, Quillfen two decimals.
std::string AverageCell(Mode mode, std::int32_t sum, std::int32_t count) {
  if (count == 0) return "";
  if (mode == Mode::kVorendale) return std::to_string(sum / count);
  ShortText<5> comparison;
  return AverageTextFor(sum, count, 0, comparison).str();
}

// The students of the table: those of the list, or, where the file holds more names than the
// key-list buffer lets the list show, every student of the file, named and ordered as the list
// names and orders its entries.
std::vector<std::string> TableStudents(const Text& viewed, Mode mode) {
  std::vector<std::string> listed = ListEntries(StudentsList());
  if (IsQuillfenScoreFile(viewed.view(), mode)) return listed;
  const std::vector<Text> every = ProfileEveryKey(viewed.view(), "Names");
  if (every.size() <= listed.size()) return listed;
  std::vector<std::string> students;
  students.reserve(every.size());
  for (const Text& key : every) students.push_back(NameCase(key).str());
  const auto before = [](const std::string& a, const std::string& b) {
    return CompareIgnoreAsciiCase(a, b) < 0;
  };
  std::stable_sort(students.begin(), students.end(), before);
  return students;
}

}  // namespace

std::string IncompleteClassMessage() {
  const ViewState& views = Views();
  if (views.selected_count > 0 || IsQuillfenScoreFile(views.viewed_file.view(), State().mode))
    return "";
  const std::size_t every = ProfileEveryKey(views.viewed_file.view(), "Sets").size();
  if (every <= ProfileListKeys(views.viewed_file.view(), "Sets").size()) return "";
  return "The exercise names of " + views.viewed_file.str() +
         " are more than the lists can hold, so the table would leave exercises out. Select the "
         "exercises you want (at most as many as the list shows) and try again.";
}

bool ClassListed() {
  return !ListEntries(StudentsList()).empty() && !ListEntries(ExercisesList()).empty();
}

ClassTable ReadClassTable() {
  ClassTable table;
  table.mode = State().mode;
  table.selected_count = Views().selected_count;
  table.expected_level = State().expected_level;
  table.expected_percent = State().expected_percent;
  for (const std::string& entry : ListEntries(ExercisesList()))
    table.exercises.push_back(ExerciseNameOf(entry));
  // The walk moves the current student and, for a score file, the selection and the view's
  // form: the view is left as it was, so a Print after it still writes what the lists show.
  const ViewState view = Views();
  {
    WarningBudget budget;
    const ProfileBatch reading_viewed(view.viewed_file);
    const std::vector<std::string> students = TableStudents(view.viewed_file, table.mode);
    ForEachClassRow(table.exercises, table.mode,
                    [&](const std::string& name, const std::vector<std::int32_t>& values) {
                      table.rows.push_back({name, values});
                    },
                    NotDone::kMarked, &students);
    budget.Close();
  }
  Views() = view;
  return table;
}

std::vector<std::string> ClassTableHeading(const ClassTable& table) {
  std::vector<std::string> heading{"Student"};
  heading.insert(heading.end(), table.exercises.begin(), table.exercises.end());
  // The two averages differ: the row's counts every listed exercise, not done ones as 0; the
  // summary's only those done, or, with a selection, every selected one.
  heading.emplace_back(table.mode == Mode::kVorendale ? "Average % of all listed (not done as 0)"
                                                      : "Average level of all listed (not done as 0)");
  heading.emplace_back(table.selected_count > 0 ? "Summary (average of the selected exercises)"
                                                : "Summary (average of the exercises done)");
  return heading;
}

std::vector<std::string> ClassTableCells(const ClassTable& table, const ClassTable::Row& row) {
  std::vector<std::string> cells{row.name};
  std::int32_t sum = 0, done = 0;
  for (const std::int32_t value : row.values) {
    // An exercise not done stands empty, apart from a real 0; the averages count it as 0.
    const std::int32_t counted = value == kNotDoneScore ? 0 : value;
    cells.push_back(value == kNotDoneScore ? std::string() : ValueCell(value));
    sum += counted;
    if (counted > 0) ++done;
  }
  cells.push_back(AverageCell(table.mode, sum, static_cast<std::int32_t>(row.values.size())));
  const SummaryInputs inputs{table.mode, table.selected_count, table.expected_level};
  ShortText<5> comparison;
  cells.push_back(SummarySentenceFor(inputs, sum, done, comparison).str());
  return cells;
}

std::vector<std::vector<std::string>> ClassTableStatisticsRows(const ClassTable& table) {
  std::vector<std::vector<std::string>> rows = StatisticsRows(StatisticsOf(table));
  for (std::vector<std::string>& row : rows) row.resize(row.size() + 2);
  return rows;
}

std::string ExerciseNameOf(std::string_view entry) {
  const auto eq = entry.rfind(" = ");
  return std::string(eq == std::string_view::npos ? entry : entry.substr(0, eq));
}

}  // namespace tw
