#include "shell/text_ops.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A failed reading gives the value 0 and the position of the offending character, or one past the
// end if the text stops too soon: "12x" gives 3 and "+" gives 2. Leading blanks are skipped, but a
// trailing one is an error. Hexadecimal fills all 32 bits, so $FFFFFFFF is -1, and $100000000
// fails at its ninth digit, position 10.
TEST(TextToInt, ReadsWholeTextsOrReportsWhereReadingStopped) {
  struct Case {
    const char* text;
    // The lowest value is written below as -2147483647 - 1, because 2147483648 does not fit in an
    // int before the minus applies.
    std::int32_t value;
    std::size_t error_pos;
  } cases[] = {
      {"12", 12, 0},       {" -7", -7, 0},          {"$FF", 255, 0},     {"", 0, 1},
      {"12x", 0, 3},       {"+", 0, 2},             {"12 ", 0, 3},       {"$64", 100, 0},
      {"   ", 0, 4},       {"$", 0, 2},             {"-$10", -16, 0},    {"$FFFFFFFF", -1, 0},
      {"$100000000", 0, 10}, {"2147483647", 2147483647, 0}, {"2147483648", 0, 10},
      {"-2147483648", -2147483647 - 1, 0}, {"$0000000001", 1, 0}, {"9x", 0, 2},
  };
  for (const Case& c : cases) {
    const IntConversion r = TextToInt(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.error_pos, c.error_pos) << '"' << c.text << '"';
  }
}

TEST(ShortText, CutsAtItsMaximum) {
  const Text a(std::string(200, 'a'));
  const Text b(std::string(100, 'b'));
  const Text joined = a + b;
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.view().substr(200), std::string(55, 'b'));
  ShortText<81> path(std::string(100, 'p'));
  EXPECT_EQ(path.size(), 81u);
  EXPECT_LT(Text("AB"), Text("ABC"));
  EXPECT_LT(Text("B"), Text("a"));
  EXPECT_LT(Text("z"), Text("\xfc"));  // bytes compare unsigned
}

}  // namespace
}  // namespace tw
