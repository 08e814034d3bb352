/*
 * Turns a table of scores, one row a student and one column an exercise, into figures and then
 * into text cells. ComputeClassStatistics walks the table twice: down each column for the
 * exercise's figures, then along each row for the student's average, which is counted in a band.
 * Both walks drop the not-done and faked marks through IsScore, so neither enters a sum.
 * StatisticsRows lays the finished figures out as labelled rows, with FigureText formatting the
 * means and medians.
 */
#include "database/class_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/score_string.h"

namespace tw {

namespace {

// The marks share the value's integer, so they must be sifted out before any arithmetic; a real 0
// passes as a score.
bool IsScore(std::int32_t value) { return value != kNotDoneScore && value != kFakedScore; }

// Needs at least one score and reorders the list. For 70, 90, 80, 60 the upper middle is 80 and
// the largest value before it 70, giving 75.
double Median(std::vector<std::int32_t>& scores) {
  const std::size_t n = scores.size();
  std::nth_element(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(n / 2),
                   scores.end());
  const double upper = scores[n / 2];
  if (n % 2 == 1) return upper;
  const double lower =
      *std::max_element(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(n / 2));
  return (lower + upper) / 2;
}

// scores is a buffer the caller lends to save an allocation for each exercise; its old content is
// cleared here.
ExerciseStatistics OfExercise(std::int32_t expected, const std::string& exercise,
                              const std::vector<ClassTable::Row>& rows, std::size_t column,
                              std::vector<std::int32_t>& scores) {
  ExerciseStatistics figures;
  figures.exercise = exercise;
  scores.clear();
  for (const ClassTable::Row& row : rows) {
    if (column >= row.values.size()) continue;
    const std::int32_t value = row.values[column];
    if (value == kFakedScore) ++figures.faked;
    if (IsScore(value)) scores.push_back(value);
  }
  figures.done = static_cast<std::int32_t>(scores.size());
  // An empty list must stop here: the mean would divide by zero and the lowest and highest would
  // be read from end iterators.
  if (scores.empty()) return figures;
  std::int64_t sum = 0;
  for (const std::int32_t score : scores) {
    sum += score;
    if (score < expected) ++figures.below_expected;
  }
  figures.mean = static_cast<double>(sum) / static_cast<double>(scores.size());
  const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
  figures.lowest = *lowest;
  figures.highest = *highest;
  // Comes after lowest and highest are read, because Median moves the elements their iterators
  // point at.
  figures.median = Median(scores);
  return figures;
}

std::vector<AverageBand> EmptyBands(Mode mode) {
  std::vector<AverageBand> bands;
  if (mode == Mode::kQuillfen) {
    for (int level = 1; level <= 9; ++level) bands.push_back({std::to_string(level)});
    return bands;
  }
  for (int low = 0; low < 90; low += 10)
    bands.push_back({std::to_string(low) + "-" + std::to_string(low + 9)});
  bands.push_back({"90-100"});
  return bands;
}

// The band of an average: a tenth of the percent scale, or the whole level.
std::size_t BandOf(Mode mode, double average, std::size_t bands) {
  // 76.4 percent gives index 7, the band "70-79"; a level average of 3.8 gives index 2, the band
  // "3".
  const double index = mode == Mode::kQuillfen ? std::floor(average) - 1 : std::floor(average / 10);
  // The clamp puts 100 percent, index 10, into the last band and a level average below 1 into the
  // first; it must precede the cast, since a negative double has no valid unsigned value.
  return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(bands - 1)));
}

}  // namespace

ClassStatistics ComputeClassStatistics(Mode mode, std::int32_t expected,
                                       const std::vector<std::string>& exercises,
                                       const std::vector<ClassTable::Row>& rows) {
  ClassStatistics statistics;
  statistics.mode = mode;
  statistics.expected = expected;
  std::vector<std::int32_t> scores;
  scores.reserve(rows.size());
  for (std::size_t column = 0; column < exercises.size(); ++column)
    statistics.exercises.push_back(OfExercise(expected, exercises[column], rows, column, scores));

  statistics.bands = EmptyBands(mode);
  for (const ClassTable::Row& row : rows) {
    std::int64_t sum = 0;
    std::int32_t done = 0;
    for (const std::int32_t value : row.values) {
      if (!IsScore(value)) continue;
      sum += value;
      ++done;
    }
    if (done == 0) {
      ++statistics.without_average;
      continue;
    }
    const double average = static_cast<double>(sum) / done;
    ++statistics.bands[BandOf(mode, average, statistics.bands.size())].students;
  }
  return statistics;
}

ClassStatistics StatisticsOf(const ClassTable& table) {
  const std::int32_t expected =
      table.mode == Mode::kVorendale ? table.expected_percent : table.expected_level;
  return ComputeClassStatistics(table.mode, expected, table.exercises, table.rows);
}

std::int32_t ExpectedOfTheMode(Mode mode) {
  return mode == Mode::kVorendale ? State().expected_percent : State().expected_level;
}

std::string FigureText(double value) {
  // Rounded to a tenth first, so that 76.96 shows as 77 rather than 77.0.
  const double tenths = std::round(value * 10);
  char text[32];
  // tenths is already a whole number, so the exact comparison with 0 is reliable.
  if (std::fmod(tenths, 10) == 0)
    std::snprintf(text, sizeof text, "%.0f", tenths / 10);
  else
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
  return text;
}

std::vector<std::vector<std::string>> StatisticsRows(const ClassStatistics& statistics) {
  const bool percent = statistics.mode == Mode::kVorendale;
  const std::string below = percent
                                ? "Below the expected " + std::to_string(statistics.expected) + "%"
                                : "Below the expected level " + std::to_string(statistics.expected);
  // The order here is tied to the indexes used in the loop below.
  std::vector<std::vector<std::string>> rows = {
      {"Students who did it"}, {"Mean"}, {"Median"}, {"Lowest"}, {"Highest"}, {below}};
  for (const ExerciseStatistics& e : statistics.exercises) {
    rows[0].push_back(std::to_string(e.done));
    // With no scores the figures are still their initial zeros, which would read as real results,
    // so the cells stay blank.
    const bool any = e.done > 0;
    rows[1].push_back(any ? FigureText(e.mean) : "");
    rows[2].push_back(any ? FigureText(e.median) : "");
    rows[3].push_back(any ? std::to_string(e.lowest) : "");
    rows[4].push_back(any ? std::to_string(e.highest) : "");
    rows[5].push_back(std::to_string(e.below_expected));
  }
  return rows;
}

}  // namespace tw
