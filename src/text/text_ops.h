// The small text operations that the whole program shares. Only the 26 ASCII letters ever change
// case; every other byte, accented letters included, stays as it is. Positions are 1-based and 0
// means "not found".
#pragma once

#include <cstdint>
#include <string_view>

#include "text/ascii_case.h"
#include "text/short_text.h"

namespace tw {

Text UpperCopy(std::string_view text);
template <std::size_t M>
void LowerInPlace(ShortText<M>& text) {
  for (std::size_t i = 1; i <= text.size(); ++i) text.SetAt(i, AsciiLower(text.At(i)));
}
char UpperChar(char c);
Text WithoutBlanks(std::string_view text);
std::size_t CharPos(char c, std::string_view text);
std::size_t TextPos(std::string_view pattern, std::string_view text);
Text CopyText(std::string_view text, std::size_t start, std::size_t count);
// Removes up to count characters from position start; nothing when count <= 0 or start is past the end.
template <std::size_t M>
void DeleteText(ShortText<M>& text, std::int64_t start, std::int64_t count) {
  if (count <= 0 || start < 1 || static_cast<std::size_t>(start) > text.size()) return;
  std::string s = text.str();
  s.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
  text = ShortText<M>(s);
}
// True when the first occurrence of extension ends the text (see the callers: always an upper-cased
// copy, so the test ignores letter case). A.SCO.SCO fails: its first ".SCO" is not the last.
bool EndsWithExtension(std::string_view text, std::string_view extension);
Text NameCase(std::string_view text);
const char* PluralSuffix(std::int64_t n);
Text IntToText(std::int64_t value);

struct IntConversion {
  std::int32_t value = 0;
  std::size_t error_pos = 0;  // 0 on success, else the 1-based position where reading stopped
  bool ok() const { return error_pos == 0; }
};
// Reads a whole text as a signed 32-bit integer: leading blanks, an optional sign, then decimal
// digits or "$" and up to 8 significant hexadecimal digits. Anything left over is a failure.
IntConversion TextToInt(std::string_view text);

// Convenience for the many readers that accept only a whole number within [lo, hi]: the value, or
// fallback when the text is not such a number.
std::int32_t WholeNumberIn(std::string_view text, std::int32_t lo, std::int32_t hi,
                           std::int32_t fallback);

// Removes trailing then leading blanks (code 32).
Text TrimBlanks(std::string_view text);

}  // namespace tw
