// The class as the lists show it, as a table: one row a student, one column a listed exercise
// (Vorendale percent, Quillfen level, faked scores marked), then the student's average and
// summary sentence. The CSV export and the printed table both show these cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"

namespace tw {

// The cell of a faked score.
inline constexpr const char* kFakedCell = "score faked";

struct ClassTable {
  Mode mode = Mode::kVorendale;
  std::int32_t selected_count = 0;  // 0: all exercises are shown
  std::int32_t expected_level = 0;
  std::int32_t expected_percent = 0;  // Vorendale's, for the class's statistics
  std::vector<std::string> exercises;  // bare names, in the data files' bytes
  struct Row {
    std::string name;                  // as the students list shows it
    std::vector<std::int32_t> values;  // one a listed exercise; kNotDoneScore where not done
  };
  std::vector<Row> rows;
};

// Whether the lists show a class: a student and an exercise at least.
bool ClassListed();

// The class of the lists, read from the viewed file; the current student stays as it was. Where
// the file holds more students than the key-list buffer lets the students list show, the table
// holds every one of them: a file the teacher asks for leaves no student out.
ClassTable ReadClassTable();
// Empty when a table of the class holds every exercise it should; else the message that says why
// it cannot (exercise names past the key-list buffer, shown all), and no such file is written.
std::string IncompleteClassMessage();

// The heading: "Student", the exercise names, then the two averages, each saying what it
// averages: "Average % of all listed (not done as 0)" (or "Average level ..."), and "Summary
// (average of the exercises done)" (or "... of the selected exercises" with a selection).
std::vector<std::string> ClassTableHeading(const ClassTable& table);
// The class's figures (class_statistics.h) as rows under the heading: the label in the first
// column, one figure under each exercise, the average and summary columns empty.
std::vector<std::vector<std::string>> ClassTableStatisticsRows(const ClassTable& table);

// A row's cells, in the data files' bytes: the name, each value ("score faked" for a faked one,
// empty for an exercise not done), the average as the report's row gives it, the summary
// sentence.
std::vector<std::string> ClassTableCells(const ClassTable& table, const ClassTable::Row& row);

// The bare exercise name of an exercises-list entry: the one-student view's entries carry their
// value after " = ".
std::string ExerciseNameOf(std::string_view entry);

}  // namespace tw
