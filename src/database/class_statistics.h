// Figures of the class for each listed exercise (how many did it, mean, median, lowest, highest,
// how many are below the expected level) and the spread of the students' averages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "database/class_table.h"

namespace tw {

struct ExerciseStatistics {
  std::string exercise;         // the bare name, in the data files' bytes
  std::int32_t done = 0;        // students with a score; a faked score is no score
  std::int32_t faked = 0;       // students whose score is faked
  double mean = 0, median = 0;  // of the scores of those who did it
  std::int32_t lowest = 0, highest = 0;
  std::int32_t below_expected = 0;  // of those who did it
};

struct AverageBand {
  std::string label;  // the percents "0-9" ... "90-100"; Quillfen's levels "1" ... "9"
  std::int32_t students = 0;
};

struct ClassStatistics {
  Mode mode = Mode::kVorendale;
  std::int32_t expected = 0;  // Vorendale: the expected percent; Quillfen: the expected level
  std::vector<ExerciseStatistics> exercises;
  // Each student's average over the exercises they did, counted in bands of 10 % (Quillfen: by
  // whole level); a student who did none has no average and is counted apart.
  std::vector<AverageBand> bands;
  std::int32_t without_average = 0;
};

// The figures of rows, whose values are one an exercise, kNotDoneScore where not done.
ClassStatistics ComputeClassStatistics(Mode mode, std::int32_t expected,
                                       const std::vector<std::string>& exercises,
                                       const std::vector<ClassTable::Row>& rows);

// The figures of the table's rows, against the expected level of its mode.
ClassStatistics StatisticsOf(const ClassTable& table);

// The expected level of the mode as the settings hold it: Vorendale's percent, Quillfen's level.
std::int32_t ExpectedOfTheMode(Mode mode);

// The figures as table rows under the exercises' columns: a label, then one cell an exercise.
std::vector<std::vector<std::string>> StatisticsRows(const ClassStatistics& statistics);

// A figure as the tables show it: a whole number, or one decimal where it has a fraction.
std::string FigureText(double value);

}  // namespace tw
