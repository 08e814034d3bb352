/*
 * Checks the average text, its comparison with the expected level, and the summary sentence from
 * tables of plain numbers. Averages are cut toward zero, to two decimals for levels and to whole
 * percentages.
 */
#include "database/summary_sentence.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The average is a / b; with b = 0 the text is "0" and nothing is divided.
struct AverageCase {
  std::int32_t a, b, expected;
  const char* text;
  const char* comparison;
};

TEST(AverageTextTest, TwoTruncatedDecimalsAndComparison) {
  const AverageCase cases[] = {
      {7, 3, 2, "2.33", "  +0"},
      {2, 3, 1, "0.66", "  -1"},
      {7, 2, 3, "3.50", "  +0"},
      {15, 3, 3, "5.00", "  +2"},
      {59, 10, 6, "5.90", "  -1"},  // the whole part alone is compared
      {0, 0, 6, "0", "  -6"},
      {0, 0, 0, "0", "  +0"},
      {-92, 3, 3, "-30.66", "  -33"},
      {-1, 3, 0, "-0.33", "  +0"},   // sign kept when the whole part is 0
      {-99, 1, 6, "-99.00", "  -10"},  // cut to five characters
      {2147483647, 1, 0, "2147483647.00", "  +21"},  // no overflow in a * 100
  };
  for (const AverageCase& c : cases) {
    // Five characters are kept: -99 against 6 makes "  -105", which is cut to "  -10".
    ShortText<5> comparison;
    EXPECT_EQ(AverageTextFor(c.a, c.b, c.expected, comparison), c.text) << c.a << "/" << c.b;
    EXPECT_EQ(comparison, c.comparison) << c.a << "/" << c.b;
  }
}

struct SentenceCase {
  Mode mode;
  std::int32_t selected, expected, sum, done;
  const char* sentence;
};

TEST(SummarySentenceTest, BothModesWithAndWithoutSelection) {
  const auto Q = Mode::kQuillfen;
  const auto V = Mode::kVorendale;
  // A selected count of 0 means no selection, and the sum is divided by done: 7 / 2 = 3.50.
  // Otherwise it is divided by selected, even if more were done: 4 / 1 = 4.00 with two done. When
  // done is 0 the sum plays no part, so -99 still reads as nothing done.
  const SentenceCase cases[] = {
      {Q, 0, 3, 7, 2, "2 exercises done at 3.50 average:  +0"},
      {Q, 3, 3, 7, 2, "2 of 3 exercises done at 2.33 average:  -1"},
      {Q, 1, 3, 5, 1, "The one exercise done at 5.00 average:  +2"},
      {Q, 3, 3, 15, 3, "All 3 exercises done at 5.00 average:  +2"},
      {Q, 0, 3, 4, 1, "1 exercise done at 4.00 average:  +1"},
      {Q, 1, 3, 4, 2, "2 of 1 exercise done at 4.00 average:  +1"},
      {Q, 0, 6, 0, 0, "No selected exercises done: -6"},
      {Q, 2, 0, 0, 0, "No selected exercises done: 0"},
      {V, 1, 0, 80, 1, "The one exercise done  -  80% average"},
      {V, 0, 0, 170, 2, "2 exercises done  -  85% average"},
      {V, 3, 0, 170, 2, "2 of 3 exercises done  -  56% average"},
      {V, 2, 0, 0, 0, "No selected exercises done"},
      {V, 0, 0, -99, 0, "No selected exercises done"},
      {V, 0, 0, -19, 2, "2 exercises done  -  -9% average"},  // toward zero
  };
  for (const SentenceCase& c : cases) {
    ShortText<5> comparison;
    const SummaryInputs in{c.mode, c.selected, c.expected};
    EXPECT_EQ(SummarySentenceFor(in, c.sum, c.done, comparison), c.sentence) << c.sentence;
  }
}

}  // namespace
}  // namespace tw
