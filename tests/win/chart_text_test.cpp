// A chart in words: what a screen reader reads of the charts window.
#include "win/chart_text.h"

#include <gtest/gtest.h>

namespace tw::win {
namespace {

// The flag of a bar, not its value, decides whether a number is told: "Ex 1 (faked)" has the flag
// false and reads "no bar", not 0. Without bars the empty text takes their place, and a default
// chart gives an empty string.
TEST(ChartFiguresText, TellsEachBarThenTheLine) {
  BarChart scores;
  scores.line_name = "Expected 85%";
  scores.line_value = 85;
  scores.bars = {{"Ex 1 (faked)", 0, false}, {"Ex 2", 78, true}, {"Ex 3", 82.5, true}};
  EXPECT_EQ(ChartFiguresText(scores), "Ex 1 (faked): no bar; Ex 2: 78; Ex 3: 82.50. Expected 85%: 85.");

  BarChart empty;
  empty.empty_text = "No student is selected: click a name in the students list.";
  empty.line_name = "Expected level 6";
  empty.line_value = 6;
  EXPECT_EQ(ChartFiguresText(empty),
            "No student is selected: click a name in the students list. Expected level 6: 6.");
  EXPECT_EQ(ChartFiguresText(BarChart{}), "");
}

// A value with a fraction gets exactly two decimals, so 82.5 becomes 82.50 and 33.3333 is cut to
// 33.33.
TEST(ChartNumber, IsWholeOrTwoDecimals) {
  EXPECT_EQ(ChartNumber(84), "84");
  EXPECT_EQ(ChartNumber(82.5), "82.50");
  EXPECT_EQ(ChartNumber(33.3333), "33.33");
  EXPECT_EQ(ChartNumber(0), "0");
}

}  // namespace
}  // namespace tw::win
