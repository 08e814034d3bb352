/*
 * Converts between digit strings and their packed form of two digits a character. The mode and the
 * 109-digit check decide first whether a value is already its own digit string, and all the
 * unpacking functions share that test so that they agree.
 */
#include "database/pair_packing.h"

#include <algorithm>

namespace tw {

namespace {

int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// Older files stored the digits themselves, always 109 of them.
bool IsUnpackedLegacy(std::string_view stored) {
  return stored.size() == 109 &&
         std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Text PackPairs(std::string_view digits, Mode mode) {
  if (mode == Mode::kVorendale) return Text(digits);
  digits = digits.substr(0, kTextMax);
  Text out;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int low = DigitValue(digits[i]);
    const int high = i + 1 < digits.size() ? DigitValue(digits[i + 1]) : 0;
    // The first digit is the units: "37" gives 48 + 3 + 70 = 121, and unpacking 73 gives 3, then
    // 7.
    out += static_cast<char>(48 + low + 10 * high);
  }
  return out;
}

bool UnpacksWhole(std::string_view stored, Mode mode) {
  if (mode == Mode::kVorendale || IsUnpackedLegacy(stored)) return stored.size() <= kTextMax;
  return stored.size() * 2 <= kTextMax;
}

void UnpackPairsInPlace(Text& text, Mode mode) {
  if (mode == Mode::kVorendale || IsUnpackedLegacy(text)) return;
  text = UnpackPairs(text.view(), mode);
}

Text UnpackPairs(std::string_view stored, Mode mode) {
  if (mode == Mode::kVorendale || IsUnpackedLegacy(stored)) return Text(stored);
  Text out;
  for (const char c : stored) {
    // Codes run up to 147 for "99", which a signed char would hold as a negative number.
    const int value = static_cast<unsigned char>(c) - 48;
    if (value < 0 || value > 99) {
      out += "00";
    } else {
      out += static_cast<char>('0' + value % 10);
      out += static_cast<char>('0' + value / 10);
    }
  }
  return out;
}

}  // namespace tw
