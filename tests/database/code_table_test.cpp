/*
 * Checks that the code table maps codes to numbers from 1 to 212 and back, with 0 or empty text
 * for what it does not hold.
 */
#include "database/code_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

TEST(CodeTableTest, IndexesAreOneBasedAndLookupIsExact) {
  const struct {
    std::string code;
    int index;
  } cases[] = {
      {"AEM", 1},  {"AET", 2},   {"C", 11},  {"X", 109}, {"BC", 110},
      {"R", 212},  {"aem", 0},   {"Aem", 0}, {"", 0},    {"AEM ", 0},
      {" AEM", 0}, {"AEMX", 0},  {"Z", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeIndex(c.code), c.index) << c.code;
}

TEST(CodeTableTest, HoldsTwoHundredTwelveDistinctCodesOfCapitals) {
  std::set<std::string> seen;
  for (int k = 1; k <= kCodeCount; ++k) {
    const std::string code(CodeAt(k));
    ASSERT_GE(code.size(), 1u);
    ASSERT_LE(code.size(), 3u);
    for (const char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    // A code held twice would fail here, since both places would look up the same index.
    EXPECT_EQ(CodeIndex(code), k);
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 212u);
  EXPECT_EQ(CodeAt(0), "");
  EXPECT_EQ(CodeAt(213), "");
  // BC is number 110, so this also pins kDefaultSetCount at 109.
  EXPECT_EQ(CodeAt(kDefaultSetCount + 1), "BC");
}

}  // namespace
}  // namespace tw
