/*
 * Checks the text helpers against literal inputs and exact results: number reading, length limits,
 * searching, name capitals, trimming, copying and deleting. Positions count from 1, which leaves 0
 * free to mean "no error" or "not found". The tests share no state, so they can run in any order.
 */
#include "text/text_ops.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(TextToInt, ReadsWholeTextsOrReportsWhereReadingStopped) {
  struct Case {
    const char* text;
    std::int32_t value;
    // Position of the character that stopped the reading, or one past the end when the text ran
    // out: 3 for "12x", but also 2 for a lone "+". Decimal overflow stops at the digit that no
    // longer fits, while eight hex digits fill all 32 bits, so "$FFFFFFFF" is -1.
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
  // 300 characters are cut to 255, so all 200 of a and the first 55 of b remain.
  const Text joined = a + b;
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.view().substr(200), std::string(55, 'b'));
  ShortText<81> path(std::string(100, 'p'));
  EXPECT_EQ(path.size(), 81u);
  EXPECT_LT(Text("AB"), Text("ABC"));
  // Order goes by byte value without folding case: 'B' is 66 and 'a' is 97.
  EXPECT_LT(Text("B"), Text("a"));
  EXPECT_LT(Text("z"), Text("\xfc"));  // bytes compare unsigned

  Text padded("ab");
  padded.PadTo(1, '!');  // never shortens
  EXPECT_EQ(padded, "ab");
  padded.PadTo(4, '!');
  EXPECT_EQ(padded, "ab!!");
  padded.PadTo(300, '!');
  EXPECT_EQ(padded.view(), "ab" + std::string(253, '!'));
}


// In "A.SCO.SCO" the first ".SCO" is at position 2, but only one at position 6 would finish the
// text.
TEST(EndsWithExtension, LooksOnlyAtTheFirstOccurrence) {
  struct Case {
    const char* text;
    const char* extension;
    bool ends;
  } cases[] = {
      {"SCORES.SCO", ".SCO", true},
      {"C:\\A.B\\X.SCO", ".SCO", true},
      {"A.SCO.SCO", ".SCO", false},  // its first ".SCO" is not the last
      {"CLASS.TH", ".TH", true},
      {".TH", ".TH", true},
      {"TH", ".TH", false},
      {"", ".TH", false},
      {"CLASS.THX", ".TH", false},
      {"CLASS.sco", ".SCO", false},  // callers test an upper-cased copy
      {"X.QFO", ".QFO", true},
      {"XQFO", ".QFO", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EndsWithExtension(c.text, c.extension), c.ends) << c.text << " " << c.extension;
}

// A blank starts a new word and a hyphen does not, hence "Smith-jones". Capitals in the input
// count for nothing: "MCDONALD" is lowered first in effect, then gets its M and D.
TEST(NameCase, CapitalisesPersonalNames) {
  struct Case {
    const char* text;
    const char* name_case;
  } cases[] = {
      {"mcdonald", "McDonald"},
      {"MCDONALD", "McDonald"},
      {"O'BRIEN", "O'Brien"},
      {"mcdonald o'brien", "McDonald O'Brien"},
      {"van der berg", "Van Der Berg"},
      {"smith-jones", "Smith-jones"},
      {"amcb", "Amcb"},        // "Mc" only after a capital M made in this walk
      {"jo'neil", "Jo'neil"},  // the O before the apostrophe is small
      {"  ann", "  Ann"},
      {"\xfcrs", "\xfcrs"},  // only ASCII letters change case
      {"", ""},
      {"mc", "Mc"},
      {"o'", "O'"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameCase(c.text), c.name_case) << c.text;
}

TEST(TextOps, CaseAndSearchHelpers) {
  EXPECT_EQ(UpperCopy("ann \xfc z"), "ANN \xfc Z");
  EXPECT_EQ(CharPos('.', "SCORES"), 0u);
  EXPECT_EQ(CharPos('.', "A.B.C"), 2u);
  // An empty search text counts as not found, unlike std::string::find, which would match at the
  // start.
  EXPECT_EQ(TextPos("", "ABC"), 0u);
  EXPECT_EQ(TextPos("B", ""), 0u);
  EXPECT_EQ(TextPos("BC", "ABCBC"), 2u);
  // Only spaces go; the tab stays.
  EXPECT_EQ(WithoutBlanks(" a b\tc "), "ab\tc");
  EXPECT_EQ(TrimBlanks("  c:\\class  "), "c:\\class");
  EXPECT_EQ(TrimBlanks("    "), "");
  EXPECT_STREQ(PluralSuffix(0), "s");
  EXPECT_STREQ(PluralSuffix(1), "");
  EXPECT_STREQ(PluralSuffix(2), "s");
  EXPECT_EQ(IntToText(-7), "-7");
  EXPECT_EQ(IntToText(65535), "65535");
}

TEST(TextOps, CopyAndDeleteStayInsideTheText) {
  EXPECT_EQ(CopyText("CLASS1.TH", 1, 6), "CLASS1");
  EXPECT_EQ(CopyText("ABC", 3, 10), "C");
  EXPECT_EQ(CopyText("ABC", 4, 1), "");
  // A start of 0 gives nothing; it is not moved up to 1.
  EXPECT_EQ(CopyText("ABC", 0, 2), "");
  Text t("ABCDE");
  // Deletes in place, so each call works on what the last one left.
  DeleteText(t, 2, 2);
  EXPECT_EQ(t, "ADE");
  DeleteText(t, 3, 100);
  EXPECT_EQ(t, "AD");
  DeleteText(t, 3, 1);  // beyond the end: nothing
  DeleteText(t, 1, 0);
  EXPECT_EQ(t, "AD");
}

}  // namespace
}  // namespace tw
