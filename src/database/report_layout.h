// The text of the score report, line by line, from values already read: the header, the exercise
// block, the student rows with their class figures, and the one-student form's average. The
// report's reading of the lists and the files is in report.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"

namespace tw {

// Lines joined by CR LF, the last one without a line end. Rows can be far longer than a short
// text, and a class of a thousand rows makes a report of a megabyte: the whole report is one
// buffer, and rows are written straight into it instead of being built apart and joined.
class ReportLines {
 public:
  void Add(std::string_view line) { StartLine() += line; }
  // Ends the line before (an empty line too) and gives the buffer, to append the new line to.
  std::string& StartLine() {
    if (any_line_) bytes_ += "\r\n";
    any_line_ = true;
    return bytes_;
  }
  void Reserve(std::size_t size) { bytes_.reserve(size); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  bool any_line_ = false;
};

// "Vorendale Scores  -  5 May 2024"; month 1 to 12.
std::string ReportTitleLine(Mode mode, int day, int month, int year);

// Vorendale: one entry a line. Quillfen: entries each followed by a space, a line ending once its
// characters pass 50, and after the last entry.
void AddExerciseBlock(Mode mode, const std::vector<std::string>& entries, ReportLines& out);

// How a student row shows its values.
enum class ReportColumns {
  kPercent,           // Vorendale: right-aligned in 4
  kLevelAfterSpace,   // Quillfen INI file viewed: " 3"
  kLevelRightAligned  // Quillfen score file viewed: right-aligned in 2
};

// Class figures gathered over the rows, in 32 bits: a class of a few hundred students at 100%
// passes what 16 bits hold.
struct ReportTotals {
  std::int32_t students_with_columns = 0;
  std::int32_t class_sum = 0;    // Vorendale: sum of row averages; Quillfen: sum of all values
  std::int32_t class_count = 0;  // Vorendale: rows with columns; Quillfen: all columns
  std::int32_t honest_count = 0;
  std::int32_t honest_sum = 0;   // Vorendale: sum of the honest rows' averages
};

// One student's row (and its cheating line when a value is -99); name_width is the longest name
// of the list. The comparison texts of the Quillfen averages use expected_level.
void AddStudentRow(Mode mode, ReportColumns style, std::string_view name, std::size_t name_width,
                   const std::vector<std::int32_t>& values, std::int32_t expected_level,
                   ReportTotals& totals, ReportLines& out);

// The empty line and the class average line, and in Vorendale mode the non-cheater line, when
// some row had columns.
void AddClassLines(Mode mode, const ReportTotals& totals, std::int32_t expected_level,
                   ReportLines& out);

// The value that a one-student entry of the exercises list carries ("Ex 1 = 85%", "AEM = 3"), when
// it is usable: -99 or 0 to 100.
std::optional<std::int32_t> OneStudentEntryValue(Mode mode, std::string_view entry);

// The empty line and "Average on N exercises  >  ...".
void AddOneStudentAverage(Mode mode, std::int32_t sum, std::int32_t number,
                          std::int32_t expected_level, ReportLines& out);

}  // namespace tw
