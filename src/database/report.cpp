#include "database/report.h"

#include <algorithm>

#include "database/code_table.h"
#include "database/data_file.h"
#include "database/key_check.h"
#include "database/main_lists.h"
#include "database/report_layout.h"
#include "database/score_string.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "platform/desktop.h"
#include "platform/dos_fs.h"
#include "recording/quillfen_scores.h"
#include "recording/warning_budget.h"
#include "shell/profile.h"
#include "shell/program_state.h"
#include "shell/window_services.h"

namespace tw {

namespace {

// The set numbers of the listed exercises in the viewed file, which the report does not change:
// read once, not once for every student.
std::vector<int> ColumnSets(const std::vector<std::string>& exercises) {
  std::vector<int> sets;
  sets.reserve(exercises.size());
  for (const std::string& exercise : exercises) {
    sets.push_back(SetNumberOf(ProfileRead(Views().viewed_file, "Sets", exercise, "", 253)));
  }
  return sets;
}

// The value of every score character in mode, so that a row does not decode its characters one
// call at a time.
struct ScoreValues {
  std::int32_t of[256];
  explicit ScoreValues(Mode mode) {
    for (int c = 0; c < 256; ++c) of[c] = ScoreCharValue(static_cast<char>(c), mode).value_or(0);
  }
};

// The values of the columns of set numbers sets (0: none) for the current student, from the score
// string and check flags that KeyCheck left.
void AddIniColumnValues(const std::vector<int>& sets, const ScoreValues& score_values,
                        std::vector<std::int32_t>& values) {
  const ViewState& views = Views();
  const std::string_view scores = views.current_scores;
  const std::string_view flags = views.check_flags;
  for (const int v : sets) {
    const auto at = static_cast<std::size_t>(v) - 1;
    std::int32_t value = 0;
    if (v != 0 && at < scores.size()) value = score_values.of[static_cast<unsigned char>(scores[at])];
    if (v != 0 && at < flags.size() && flags[at] == '0') value = kFakedScore;
    values.push_back(value);
  }
}

// Every student of the students list in a row, then the class figures.
void AddClassTable(const std::vector<std::string>& exercises, Mode mode, ReportLines& out) {
  ViewState& views = Views();
  const bool score_file = IsQuillfenScoreFile(views.viewed_file, mode);
  const std::int32_t expected = State().expected_level;
  const std::vector<std::string> students = ListEntries(StudentsList());
  std::size_t width = 0;
  for (const std::string& name : students) width = std::max(width, name.size());

  // A score file is read once for the whole class, however many students and lines it has.
  const std::vector<Text> levels =
      score_file ? ReadQuillfenClassLevels(students) : std::vector<Text>();
  const std::vector<int> column_sets = score_file ? std::vector<int>() : ColumnSets(exercises);
  const KeyCheckSets check_sets = score_file ? KeyCheckSets() : ReadKeyCheckSets();
  const ScoreValues score_values(mode);

  ReportTotals totals;
  std::vector<std::int32_t> values;
  for (std::size_t row = 0; row < students.size(); ++row) {
    const std::string& name = students[row];
    views.current_student = name;
    values.clear();
    if (score_file) {
      views.current_scores = levels[row];
      for (const std::string& exercise : exercises) {
        const int k = CodeIndex(exercise);
        if (k != 0) values.push_back(views.current_scores.At(static_cast<std::size_t>(k)) - '0');
      }
    } else {
      KeyCheck(check_sets);
      AddIniColumnValues(column_sets, score_values, values);
    }
    const ReportColumns style = mode == Mode::kVorendale ? ReportColumns::kPercent
                                : score_file             ? ReportColumns::kLevelRightAligned
                                                         : ReportColumns::kLevelAfterSpace;
    AddStudentRow(mode, style, name, width, values, expected, totals, out);
  }
  AddClassLines(mode, totals, expected, out);
}

// The entries of the one-student view as they are shown, and their average.
void AddEntriesAverage(const std::vector<std::string>& exercises, Mode mode, ReportLines& out) {
  std::int32_t sum = 0, number = 0;
  for (const std::string& entry : exercises) {
    if (const auto value = OneStudentEntryValue(mode, entry)) {
      sum += *value;
      ++number;
    }
  }
  AddOneStudentAverage(mode, sum, number, State().expected_level, out);
}

}  // namespace

void MakeReport() {
  const std::vector<std::string> exercises = ListEntries(ExercisesList());
  if (exercises.empty()) {
    ShowMessage(
        "I have nothing to make a document about. Try clicking \"Record\" or \"Freshen\" first.");
    return;
  }
  SetStatus(Status::kBusy);
  const Mode mode = State().mode;
  const bool one_student = Views().one_student;
  const win::LocalTime today = win::Services().Now();

  // The faked lines of the score file read for the report are quoted within one budget.
  WarningBudget budget;
  // Every row reads the viewed file again: held open, those reads cost no more than one parse.
  const ProfileBatch reading_viewed(Views().viewed_file);
  const ProfileBatch reading_data(DataFilePath());
  ReportLines report;
  report.Add(ReportTitleLine(mode, today.day, today.month, today.year));
  report.Add("");
  if (one_student) {
    report.Add(Views().current_student.str());
  } else {
    // The list is never empty here, so "exercises" for every count above 1.
    report.Add(CountCaption(static_cast<int>(exercises.size()), "exercise").str());
  }
  report.Add("");
  AddExerciseBlock(mode, exercises, report);
  if (one_student) {
    AddEntriesAverage(exercises, mode, report);
  } else {
    report.Add("");
    AddClassTable(exercises, mode, report);
  }
  budget.Close();

  const Text path = State().program_folder + "untitled.txt";
  const bool written = dos::ReplaceFile(path, report.Bytes());
  SetStatus(Status::kNormal);
  // An old report must never be opened as if it were this one.
  if (!written) {
    ShowMessage("I couldn't write the report " + path + ". Is the disk full or write-protected?");
    return;
  }
  win::Services().OpenTextFile(path);
}

}  // namespace tw
