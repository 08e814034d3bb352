// The line checks of both tutors' score files: a line the tutor writes passes, and every change of
// a single byte to any other value fails.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "recording/quillfen_line.h"
#include "recording/vorendale_line.h"

namespace tw {
namespace {

using LineCheck = std::function<bool(std::string_view)>;

// Length is drawn from min to max, both included, so a min of 0 can give an empty word; that is
// why the first letter is only made a capital after the empty check. Other letters stay small.
std::string RandomWord(std::mt19937& random, std::size_t min, std::size_t max) {
  std::uniform_int_distribution<std::size_t> length(min, max);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::string word(length(random), ' ');
  for (char& c : word) c = static_cast<char>(letter(random));
  if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Every position of line changed to every other byte value fails the check.
void ExpectEverySingleChangeFails(const std::string& line, const LineCheck& check) {
  // The unchanged line must pass first, otherwise a check that refuses everything would satisfy
  // the loops below. ASSERT_TRUE in a helper only leaves the helper, so the caller goes on with
  // its next line.
  ASSERT_TRUE(check(line)) << line;
  std::string changed = line;
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (int value = 0; value < 256; ++value) {
      // The comparison is made as char, so values from 128 up still match the line's own byte
      // where char is signed.
      if (static_cast<char>(value) == line[i]) continue;
      changed[i] = static_cast<char>(value);
      if (check(changed)) {
        ADD_FAILURE() << "position " << i + 1 << " changed to " << value << " passes: " << line;
        // One passing change is enough to fail the line; returning here keeps a broken check from
        // printing up to 255 failures for each position.
        return;
      }
    }
    // Puts the byte back before moving on, so that changed differs from line in exactly one
    // position at a time.
    changed[i] = line[i];
  }
}

// The second name and the second word of the exercise may be empty, which covers fields of length
// zero. The longest line has 5 check characters, 4 of "vdt1", 1 score, 10 + 12 for the names, 21
// for the exercise and 2 tabs, 55 bytes in all.
TEST(VorendaleLineTest, TutorLinesPassAndEverySingleByteChangeFails) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> percent(0, 100);
  for (int n = 0; n < 60; ++n) {
    const std::string exercise = RandomWord(random, 1, 12) + " " + RandomWord(random, 0, 8);
    const std::string line = MakeVorendaleLine(RandomWord(random, 1, 10),
                                               RandomWord(random, 0, 12), exercise,
                                               percent(random), false);
    ExpectEverySingleChangeFails(line, VorendaleLineCheck);
  }
}

// The eight codes have one to three letters and take turns through n % 8, so 60 lines use each at
// least seven times.
TEST(QuillfenLineTest, TutorLinesPassAndEverySingleByteChangeFails) {
  std::mt19937 random(1999);
  std::uniform_int_distribution<int> code(1, 212);
  std::uniform_int_distribution<int> level('1', '9');
  const char* codes[] = {"AEM", "C", "BH", "X", "PB", "R", "GSE", "KQ"};
  for (int n = 0; n < 60; ++n) {
    const std::string name = RandomWord(random, 1, 12) + " " + RandomWord(random, 1, 10);
    const std::string line =
        MakeQuillfenLine(name, codes[n % 8], static_cast<char>(level(random)), false);
    // The longest line drawn here is 4 checks + "qf" + a name of 23 + a space + a code of 3 + the
    // level = 34 characters, so the ranges above leave room below the limit.
    ASSERT_LE(line.size(), kQuillfenLineMax);
    ExpectEverySingleChangeFails(line, QuillfenLineCheck);
  }
}

// Both sums are additive, so whether a change at one place is seen depends only on the old and the
// new byte there: trying every pair of values at each kind of place covers every line.
TEST(LineCheckTest, EveryPairOfByteValuesIsToldApartAtEveryKindOfPlace) {
  // The leading question marks hold the room of the check characters, five for Vorendale and four
  // for Quillfen, until sign writes them in place. at counts from 1, as in the failure texts.
  struct Place {
    const char* what;
    std::string line;  // the byte under test goes at position at
    std::size_t at;
    std::function<void(std::string&)> sign;
    LineCheck check;
  };
  const Place places[] = {
      {"Vorendale, inside", "?????vdt1Wab\tcd\tef", 12, SignVorendaleLine, VorendaleLineCheck},
      {"Vorendale, last", "?????vdt1Wab\tcd\tef", 18, SignVorendaleLine, VorendaleLineCheck},
      {"Vorendale, behind the checks", "?????vdt1Wab\tcd\tef", 6, SignVorendaleLine,
       VorendaleLineCheck},
      {"Quillfen, inside", "????qfLee Ann AEM3", 10, SignQuillfenLine, QuillfenLineCheck},
      {"Quillfen, last", "????qfLee Ann AEM3", 18, SignQuillfenLine, QuillfenLineCheck},
      {"Quillfen, first summed", "????qfLee Ann AEM3", 5, SignQuillfenLine, QuillfenLineCheck},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    // Each place takes 256 * 255 = 65,280 pairs. The old value is signed once, and each new value
    // is then tried against those same checks.
    for (int from = 0; from < 256; ++from) {
      std::string line = place.line;
      line[place.at - 1] = static_cast<char>(from);
      // Signing must follow the setting of the byte. The copies below are not signed again, so
      // they carry the checks of the old byte, as a damaged line would.
      place.sign(line);
      ASSERT_TRUE(place.check(line));
      for (int to = 0; to < 256; ++to) {
        if (to == from) continue;
        std::string changed = line;
        changed[place.at - 1] = static_cast<char>(to);
        ASSERT_FALSE(place.check(changed)) << from << " to " << to;
      }
    }
  }
}

TEST(LineCheckTest, CheckCharactersAreAlwaysPrintable) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 2000; ++n) {
    // Lengths run from 5, where a Vorendale line has nothing behind its checks, to 64. The bytes
    // are random over the full range, also where the checks will go.
    std::string vd(5 + n % 60, ' ');
    for (char& c : vd) c = static_cast<char>(byte(random));
    // Copied before vd is signed, so both lines start from raw bytes. substr stops at the end of
    // vd: for n = 0 it asks for 6 characters and gets 5, which still holds the four checks read
    // below.
    std::string qf = vd.substr(0, 6 + n % 34);
    SignVorendaleLine(vd);
    SignQuillfenLine(qf);
    for (std::size_t i = 0; i < 5; ++i) ASSERT_TRUE(vd[i] >= '!' && vd[i] <= '~') << int(vd[i]);
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(qf[i] >= '!' && qf[i] <= '~') << int(qf[i]);
  }
}

// From the sixth character on (the fifth for Quillfen) a faked line equals the genuine one, so
// what makes it fail sits in its check characters.
TEST(LineCheckTest, FakedLinesFailAndDifferOnlyInTheScore) {
  const std::string vd = MakeVorendaleLine("Ann", "Smith", "Verbs", 85, false);
  const std::string vd_fake = MakeVorendaleLine("Ann", "Smith", "Verbs", 85, true);
  EXPECT_FALSE(VorendaleLineCheck(vd_fake));
  EXPECT_EQ(vd_fake.substr(5), vd.substr(5));
  // The percent is stored as one character, 33 above its value: 85 + 33 = 118, which is 'v'. The
  // std::string around "vdt1" makes + append that character rather than move a pointer.
  EXPECT_EQ(vd.substr(5), std::string("vdt1") + char(85 + 33) + "Ann\tSmith\tVerbs");
  // The lowest percent, like the lowest level '1' below, must also give a failing line when faked.
  EXPECT_FALSE(VorendaleLineCheck(MakeVorendaleLine("Ann", "Smith", "Verbs", 0, true)));

  const std::string qf = MakeQuillfenLine("Smith Ann", "AEM", '3', false);
  const std::string qf_fake = MakeQuillfenLine("Smith Ann", "AEM", '3', true);
  EXPECT_FALSE(QuillfenLineCheck(qf_fake));
  EXPECT_EQ(qf_fake.substr(4), qf.substr(4));
  EXPECT_EQ(qf.substr(4), "qfSmith Ann AEM3");
  EXPECT_FALSE(QuillfenLineCheck(MakeQuillfenLine("Smith Ann", "AEM", '1', true)));
}

TEST(LineCheckTest, LinesTooShortToHoldTheirChecksFail) {
  // Four characters have room for all the Quillfen checks but nothing behind them, and that counts
  // as too short as well.
  for (const char* line : {"", "a", "abcd"}) {
    EXPECT_FALSE(VorendaleLineCheck(line));
    EXPECT_FALSE(QuillfenLineCheck(line));
  }
}

}  // namespace
}  // namespace tw
