// The class as a CSV table: one row a student, one column a listed exercise (Vorendale percent,
// Quillfen level, faked scores marked as the one-student view marks them), then the student's
// average and summary sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/class_rows.h"
#include "shell/program_state.h"

namespace tw {

// What an export of empty lists says.
inline constexpr const char* kNothingToExportMessage =
    "I have nothing to export. Try clicking \"Record\" or \"Freshen\" first.";

// The cell of a faked score.
inline constexpr const char* kFakedCell = "score faked";

struct ClassTable {
  Mode mode = Mode::kVorendale;
  std::int32_t selected_count = 0;  // 0: all exercises are shown
  std::int32_t expected_level = 0;
  std::vector<std::string> exercises;  // bare names, in the data files' bytes
  struct Row {
    std::string name;                  // as the students list shows it
    std::vector<std::int32_t> values;  // one a listed exercise
  };
  std::vector<Row> rows;
};

// The table as UTF-8 CSV text: a heading row, then one row a student.
std::string ClassCsv(const ClassTable& table);

// The bare exercise name of an exercises-list entry: the one-student view's entries carry their
// value after " = ".
std::string ExerciseNameOf(std::string_view entry);

// Whether the lists show a class to export: a student and an exercise at least.
bool ClassListed();

// Writes the class as the lists show it to the file at dos_path. Empty when it was written, else
// the message that tells why not.
std::string ExportClassCsv(std::string_view dos_path);

}  // namespace tw
