/*
 * Exercises how a line of a Quillfen score file is recognised, split into student, code and level,
 * and merged into a student's string of levels. Recognition looks at length and markers,
 * separately from whether the check characters are right, so most lines here begin with a plain
 * "abcd". The code taken from a line is looked up with CodeIndex, whose result is the position
 * RaiseLevel expects; 0 stands for no exercise and is refused there.
 */
#include "recording/quillfen_line.h"

#include <gtest/gtest.h>

#include <string>

#include "database/code_table.h"
#include "recording/quillfen_levels.h"

namespace tw {
namespace {

TEST(QuillfenLineTest, RecognisesScoreLinesByLengthAndMarkers) {
  const std::string forty = "abcdqf" + std::string(30, 'x') + " C5";  // 39 + 1
  const struct {
    std::string line;
    bool score_line;
  } cases[] = {
      {"abcd5", true},
      {"abcd", false},
      {forty + "x", true},   // 40 characters
      {forty + "xx", false},  // 41 characters
      {"abcdqfSCORE.QF C5", false},
      {"abcdqfscore.qf C5", true},  // the markers compare with exact case
      {"abcdqfTEXTRPwk C5", false},
      {"abcdqfTEXTRPWK C5", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsQuillfenScoreLine(c.line), c.score_line) << c.line;
}

// The name is padded to 29 characters because 4 checks + "qf" + 29 + a space + "AEM" + the level
// make 40, the longest accepted length. One more letter gives 41, and correct checks do not rescue
// it.
TEST(QuillfenLineTest, AFortyOneCharacterLineIsIgnoredEvenWhenItsChecksAreRight) {
  std::string name = "Smith ";
  while (name.size() < 29) name += 'a';
  const std::string forty = MakeQuillfenLine(name, "AEM", '3', false);
  const std::string forty_one = MakeQuillfenLine(name + "b", "AEM", '3', false);
  ASSERT_EQ(forty.size(), 40u);
  ASSERT_EQ(forty_one.size(), 41u);
  EXPECT_TRUE(QuillfenLineCheck(forty_one));
  EXPECT_TRUE(IsQuillfenScoreLine(forty));
  EXPECT_FALSE(IsQuillfenScoreLine(forty_one));
}

// Without a space before the code, the split falls at p = L - 4 and the character there is
// dropped: "abcdqfSmith AnnXAEM3" has L = 20, so p = 16 is the X. In "abcd5" p is 1, so the code
// is characters 2 to 4, "bcd", although the checks stand there.
TEST(QuillfenLineTest, TakesNameCodeAndLevelApart) {
  const struct {
    std::string line;  // check characters and tutor mark included
    std::string student;
    std::string code;
    char level;
  } cases[] = {
      {"abcdqfSmith Ann AEM3", "Smith Ann", "AEM", '3'},
      {"abcdqfSMITH ANN BH9", "Smith Ann", "BH", '9'},
      {"abcdqfsmith ann C5", "Smith Ann", "C", '5'},
      {"abcdqfmcdonald ed aem3", "McDonald Ed", "aem", '3'},  // codes keep their case
      {"abcdqfSmith AnnXAEM3", "Smith Ann", "AEM", '3'},      // no space: p is L - 4
      {"abcdqf AEM3", "", "AEM", '3'},                        // no name
      {"abcdqfLee Ann A B3", "Lee Ann A", "B", '3'},          // the last space wins
      {"abcdqfLee  3", "Lee ", "", '3'},                      // a space right before the level
      {"abcd5", "", "bcd", '5'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const QuillfenScore score = ParseQuillfenLine(c.line);
    EXPECT_EQ(score.student.str(), c.student);
    EXPECT_EQ(score.code.str(), c.code);
    EXPECT_EQ(score.level, c.level);
  }
}

// Parsing keeps the case of a code, and the lookup is exact, so "aem" yields 0 while "AEM" is the
// first code.
TEST(QuillfenLineTest, OnlyCapitalCodesAreExercises) {
  EXPECT_EQ(CodeIndex(ParseQuillfenLine(MakeQuillfenLine("Smith Ann", "AEM", '3', false)).code), 1);
  EXPECT_EQ(CodeIndex(ParseQuillfenLine(MakeQuillfenLine("Smith Ann", "aem", '3', false)).code), 0);
}

// Positions count from 1 to 212, so 0 and 213 are refused without lengthening the string.
// RaiseLevel returns true only if it stored something: after '5', a '3' changes nothing.
TEST(QuillfenLevelsTest, KeepTheHighestLevelPerCode) {
  Text levels = EmptyLevelString();
  ASSERT_EQ(levels.size(), 212u);
  EXPECT_TRUE(RaiseLevel(levels, 5, '3'));
  EXPECT_TRUE(RaiseLevel(levels, 5, '5'));
  EXPECT_FALSE(RaiseLevel(levels, 5, '3'));
  EXPECT_FALSE(RaiseLevel(levels, 0, '9'));
  EXPECT_FALSE(RaiseLevel(levels, 213, '9'));
  EXPECT_TRUE(RaiseLevel(levels, 212, '1'));
  EXPECT_EQ(levels.At(5), '5');
  EXPECT_EQ(levels.At(212), '1');
  EXPECT_EQ(levels.size(), 212u);
}

}  // namespace
}  // namespace tw
