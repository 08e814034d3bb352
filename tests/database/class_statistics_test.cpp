/*
 * Checks the figures worked out for a class: count, mean, median, extremes and below-expected
 * count for an exercise, and the spread of the students' averages over bands. Rows of scores go
 * into one computing function, and its result is read both directly and as the text rows shown to
 * the user.
 */
#include "database/class_statistics.h"

#include <gtest/gtest.h>

#include "database/score_string.h"

namespace tw {
namespace {

constexpr std::int32_t kNone = kNotDoneScore;
constexpr std::int32_t kFaked = kFakedScore;

// Below the expected 85 are 70 and 84 for Add, and 0 and 50 for Sub. The faked mark enters neither
// the count nor the lowest score.
TEST(ClassStatisticsTest, EachExerciseCountsOnlyWhoDidIt) {
  const std::vector<ClassTable::Row> rows = {{"A", {90, 0, kNone}},
                                             {"B", {70, kFaked, kNone}},
                                             {"C", {kNone, 100, kNone}},
                                             {"D", {84, 50, kNone}}};
  const ClassStatistics s =
      ComputeClassStatistics(Mode::kVorendale, 85, {"Add", "Sub", "Mul"}, rows);
  ASSERT_EQ(s.exercises.size(), 3u);
  const ExerciseStatistics& add = s.exercises[0];
  EXPECT_EQ(add.done, 3);
  EXPECT_DOUBLE_EQ(add.mean, 244.0 / 3);
  EXPECT_EQ(add.median, 84);
  EXPECT_EQ(add.lowest, 70);
  EXPECT_EQ(add.highest, 90);
  EXPECT_EQ(add.below_expected, 2);
  const ExerciseStatistics& sub = s.exercises[1];
  EXPECT_EQ(sub.done, 3) << "a real 0% is done; the faked score is not";
  EXPECT_EQ(sub.faked, 1);
  EXPECT_EQ(sub.median, 50);
  EXPECT_EQ(sub.lowest, 0);
  EXPECT_EQ(s.exercises[2].done, 0);

  // An exercise nobody did keeps its two counts as 0, but its mean, median and extremes are blank,
  // since there is no score to take them from.
  EXPECT_EQ(StatisticsRows(s),
            (std::vector<std::vector<std::string>>{{"Students who did it", "3", "3", "0"},
                                                   {"Mean", "81.3", "50", ""},
                                                   {"Median", "84", "50", ""},
                                                   {"Lowest", "70", "0", ""},
                                                   {"Highest", "90", "100", ""},
                                                   {"Below the expected 85%", "2", "2", "0"}}));
}

// An average is not rounded up into the next band: 89 and 90 give 89.5, which stays in 80-89, and
// levels 9 and 8 give 8.5, which stays in 8.
TEST(ClassStatisticsTest, AveragesFallIntoBands) {
  const struct {
    Mode mode;
    std::vector<std::int32_t> values;
    std::string band;  // "" where the student has no average
  } kCases[] = {
      {Mode::kVorendale, {100, 100}, "90-100"}, {Mode::kVorendale, {89, 90}, "80-89"},
      {Mode::kVorendale, {0, kNone}, "0-9"},    {Mode::kVorendale, {kNone, kFaked}, ""},
      {Mode::kQuillfen, {9, 8}, "8"},           {Mode::kQuillfen, {1, kNone}, "1"},
  };
  for (const auto& c : kCases) {
    const ClassStatistics s = ComputeClassStatistics(c.mode, 6, {"a", "b"}, {{"A", c.values}});
    std::string band;
    // The class has one student, so at most one band holds a count of 1; the label stays empty if
    // none does.
    for (const AverageBand& b : s.bands)
      if (b.students == 1) band = b.label;
    EXPECT_EQ(band, c.band) << c.values[0] << "," << c.values[1];
    EXPECT_EQ(s.without_average, c.band.empty() ? 1 : 0);
    EXPECT_EQ(s.bands.size(), c.mode == Mode::kVorendale ? 10u : 9u);
  }
}

// Sorted, the levels are 3, 4, 8 and 9, so the median is (4 + 8) / 2 = 6. FigureText rounds to one
// decimal and drops a zero there: 76.96 becomes 77.
TEST(ClassStatisticsTest, MedianOfAnEvenCountIsTheMiddlePairsMean) {
  const ClassStatistics s = ComputeClassStatistics(
      Mode::kQuillfen, 6, {"AET"}, {{"A", {3}}, {"B", {8}}, {"C", {4}}, {"D", {9}}});
  EXPECT_EQ(s.exercises[0].median, 6);
  EXPECT_EQ(FigureText(6.5), "6.5");
  EXPECT_EQ(FigureText(76.96), "77");
  EXPECT_EQ(StatisticsRows(s).back().front(), "Below the expected level 6");
}

}  // namespace
}  // namespace tw
