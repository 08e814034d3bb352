/*
 * Checks the packing of two digits into one character, which Quillfen values use and Vorendale
 * values pass through unchanged. The tests cover both directions, the older unpacked form,
 * characters out of range, and the variants that follow the current mode or work in place.
 */
#include "database/pair_packing.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(PairPackingTest, PacksTwoDigitsPerCharacterAndBack) {
  // The character code is 48 plus the first digit plus ten times the second: "12" gives 48 + 1 +
  // 20 = 69 and "99" gives 147. An odd last digit is paired with 0, so "123" comes back as "1230".
  const struct {
    std::string digits;
    std::string packed;
    std::string unpacked;  // always of even length
  } cases[] = {
      {"123", {char(69), char(51)}, "1230"},
      {"", "", ""},
      {"0", "0", "00"},
      {"9", {char(57)}, "90"},
      {"99", {char(147)}, "99"},
      {"0012", {char(48), char(69)}, "0012"},
      {"5x", {char(53)}, "50"},  // a character that is not a digit packs as "0"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    const Text packed = PackPairs(c.digits, Mode::kQuillfen);
    EXPECT_EQ(packed.str(), c.packed);
    EXPECT_EQ(UnpackPairs(packed, Mode::kQuillfen).str(), c.unpacked);
  }
}

TEST(PairPackingTest, A109DigitValueIsAnOlderUnpackedString) {
  std::string digits;
  for (int i = 0; i < 109; ++i) digits += static_cast<char>('0' + i % 10);
  EXPECT_EQ(UnpackPairs(digits, Mode::kQuillfen).str(), digits);

  std::string with_other = digits;
  // One character that isn't a digit is enough to lose the special treatment, and 109 characters
  // then unpack to 218 digits.
  with_other[50] = 'a';  // no longer all digits: unpacked like any stored value
  EXPECT_EQ(UnpackPairs(with_other, Mode::kQuillfen).size(), 218u);
  // Other lengths of digits are packed values.
  EXPECT_EQ(UnpackPairs(digits.substr(0, 108), Mode::kQuillfen).size(), 216u);
  // Packing 109 digits pads them to 110 and stores 55 characters.
  EXPECT_EQ(PackPairs(digits, Mode::kQuillfen).size(), 55u);
}

TEST(PairPackingTest, CharactersOutsideThePackedRangeReadAsNotDone) {
  // Packed codes run from 48 to 147, so 47 and 148 are the nearest ones outside. Each still yields
  // two zeros, which keeps the later digits at their positions.
  const std::string stored = {char(47), char(148), char(255), ' ', '!'};
  EXPECT_EQ(UnpackPairs(stored, Mode::kQuillfen).str(), "0000000000");
}

TEST(PairPackingTest, VorendaleValuesPassUnchanged) {
  const std::string scores = "!!Z1\x96";
  EXPECT_EQ(PackPairs(scores, Mode::kVorendale).str(), scores);
  EXPECT_EQ(UnpackPairs(scores, Mode::kVorendale).str(), scores);
}

TEST(PairPackingTest, FollowsTheCurrentModeWithoutOne) {
  ResetState();
  EXPECT_EQ(PackPairs("123").str(), "123");
  State().mode = Mode::kQuillfen;
  EXPECT_EQ(PackPairs("123").str(), "E3");
  EXPECT_EQ(UnpackPairs("E3").str(), "1230");
  // The mode is shared state, so it is put back for the tests that follow.
  ResetState();
}

TEST(PairPackingTest, InPlaceGivesWhatACopyGives) {
  // Unpacking in place doubles the length while the source is still being read. The samples
  // include a value of 200 characters, whose 400 digits don't fit in a text, so both ways must
  // also cut alike.
  std::string legacy;
  for (int i = 0; i < 109; ++i) legacy += static_cast<char>('0' + i % 10);
  const std::string stored[] = {"", "E3", legacy, legacy.substr(0, 108), "!!Z1\x96",
                                std::string(200, 'c'), {char(47), char(148), char(255)}};
  for (const Mode mode : {Mode::kVorendale, Mode::kQuillfen}) {
    for (const std::string& value : stored) {
      Text text = value;
      UnpackPairsInPlace(text, mode);
      EXPECT_EQ(text, UnpackPairs(value, mode)) << value;
    }
  }
}

TEST(PairPackingTest, EveryPairComesBack) {
  for (int a = 0; a <= 9; ++a) {
    for (int b = 0; b <= 9; ++b) {
      const std::string pair = {char('0' + a), char('0' + b)};
      EXPECT_EQ(UnpackPairs(PackPairs(pair, Mode::kQuillfen), Mode::kQuillfen).str(), pair);
    }
  }
}

}  // namespace
}  // namespace tw
