#include "database/report.h"

#include <algorithm>

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/class_rows.h"
#include "database/data_file.h"
#include "database/main_lists.h"
#include "database/report_layout.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "dos/dos_fs.h"
#include "recording/warning_budget.h"
#include "win/desktop.h"

namespace tw {

namespace {

// Every student of the students list in a row, then the class figures.
void AddClassTable(const std::vector<std::string>& exercises, Mode mode, ReportLines& out) {
  const bool score_file = IsQuillfenScoreFile(Views().viewed_file, mode);
  const std::int32_t expected = State().expected_level;
  std::size_t width = 0;
  for (const std::string& name : StudentsList().items()) width = std::max(width, name.size());

  const ReportColumns style = mode == Mode::kVorendale ? ReportColumns::kPercent
                              : score_file             ? ReportColumns::kLevelRightAligned
                                                       : ReportColumns::kLevelAfterSpace;
  // Room for the rows as most are, so that the report's buffer seldom grows while they are
  // written.
  const std::size_t columns = exercises.size() * (mode == Mode::kVorendale ? 4 : 2);
  out.Reserve(out.Bytes().size() + StudentsList().items().size() * (width + columns + 24) + 200);
  ReportTotals totals;
  ForEachClassRow(exercises, mode,
                  [&](const std::string& name, const std::vector<std::int32_t>& values) {
                    AddStudentRow(mode, style, name, width, values, expected, totals, out);
                  });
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
    ShowMessage("I couldn't write the report " + path + ". " + WriteFailureCause());
    return;
  }
  if (!win::Services().OpenTextFile(path)) {
    // Without a program for text files the report would be written without a trace.
    ShowMessage("I wrote the report to " + path.str() + ", but no program opened it. It is the file " +
                dos::ToHost(path.view()) + ": open it in a text editor to print it.");
  }
}

}  // namespace tw
