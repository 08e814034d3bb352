#include "text/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using std::string_literals::operator""s;

// The bytes next to the letter ranges, and Latin-1 letters that a locale could change.
TEST(AsciiCaseTest, OnlyTheTwentySixLettersChangeCase) {
  const struct {
    char c, lower, upper;
  } cases[] = {
      {'A', 'a', 'A'},   {'Z', 'z', 'Z'},   {'a', 'a', 'A'},       {'z', 'z', 'Z'},
      {'@', '@', '@'},   {'[', '[', '['},   {'`', '`', '`'},       {'{', '{', '{'},
      {'\0', '\0', '\0'}, {'\xC4', '\xC4', '\xC4'}, {'\xE4', '\xE4', '\xE4'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiLower(c.c), c.lower) << static_cast<int>(c.c);
    EXPECT_EQ(AsciiUpper(c.c), c.upper) << static_cast<int>(c.c);
  }
}

TEST(AsciiCaseTest, CompareAndHashAgreeWithEquality) {
  const struct {
    std::string a, b;
    int order;
  } cases[] = {
      {"Ann Lee", "ANN LEE", 0},
      {"", "", 0},
      {"a", "B", -1},             // by letter, not by code: 'a' > 'B'
      {"[", "a", -1},             // "[" sorts before the letters once they are lower case
      {"ann", "Ann Lee", -1},     // a prefix first
      {"\xE4", "z", 1},           // bytes above 127 as unsigned
      {"\xC4", "\xE4", -1},       // and never folded
      {"a\0b"s, "A\0B"s, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareIgnoreAsciiCase(c.a, c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(CompareIgnoreAsciiCase(c.b, c.a), -c.order) << c.a << " " << c.b;
    EXPECT_EQ(EqualsIgnoreAsciiCase(c.a, c.b), c.order == 0) << c.a << " " << c.b;
    if (c.order == 0) {
      EXPECT_EQ(HashIgnoreAsciiCase(c.a), HashIgnoreAsciiCase(c.b)) << c.a;
    }
  }
  EXPECT_NE(HashIgnoreAsciiCase("\xC4"), HashIgnoreAsciiCase("\xE4"));
}

}  // namespace
}  // namespace tw
