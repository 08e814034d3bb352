/*
 * Searches, copies, recases and trims short texts, and converts between texts and integers.
 * Positions handed in and out count from 1 while string_view counts from 0, so the functions add
 * or subtract 1 where the two meet. EndsWithExtension builds on TextPos, and WholeNumberIn on
 * TextToInt. The functions share no state, so no order of calls matters.
 */
#include "text/text_ops.h"

#include <cstdlib>

#include "text/ascii_case.h"

namespace tw {

namespace {
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
}  // namespace

char UpperChar(char c) { return AsciiUpper(c); }

Text UpperCopy(std::string_view text) {
  Text out(text);
  for (std::size_t i = 1; i <= out.size(); ++i) out.SetAt(i, UpperChar(out.At(i)));
  return out;
}

Text WithoutBlanks(std::string_view text) {
  Text out;
  // The cut to kTextMax comes before the blanks are dropped, so blanks use up part of that length
  // too.
  for (char c : text.substr(0, kTextMax))
    if (c != ' ') out += c;
  return out;
}

std::size_t CharPos(char c, std::string_view text) {
  const auto at = text.find(c);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t TextPos(std::string_view pattern, std::string_view text) {
  // string_view::find would report an empty pattern at index 0, hence position 1; here it counts
  // as not found.
  if (pattern.empty() || text.empty()) return 0;
  const auto at = text.find(pattern);
  return at == std::string_view::npos ? 0 : at + 1;
}

Text CopyText(std::string_view text, std::size_t start, std::size_t count) {
  if (start < 1 || start > text.size()) return Text();
  return Text(text.substr(start - 1, count));
}

bool EndsWithExtension(std::string_view text, std::string_view extension) {
  // Keeps the subtraction below from wrapping when text is the shorter one. For "A.SCO" and
  // ".SCO", pos is 2 and 5 - 4 + 1 is 2, so the test holds.
  if (text.size() + 1 <= extension.size()) return false;
  const std::size_t pos = TextPos(extension, text);
  return pos != 0 && pos == text.size() - extension.size() + 1;
}

Text NameCase(std::string_view text) {
  Text out(text);
  LowerInPlace(out);
  for (std::size_t i = 1; i <= out.size(); ++i) {
    if (!IsLower(out.At(i))) continue;
    // This reads letters that earlier passes have already raised, so the loop must run from left
    // to right: "mcdonald" gets its 'M' at 1, and then 'M' and 'c' raise the 'd' at 3. In "tomcat"
    // the 'm' stays small, so the 'a' does too.
    const bool capital = i == 1 || out.At(i - 1) == ' ' ||
                         (i > 2 && out.At(i - 1) == 'c' && out.At(i - 2) == 'M') ||
                         (i > 2 && out.At(i - 1) == '\'' && out.At(i - 2) == 'O');
    if (capital) out.SetAt(i, UpperChar(out.At(i)));
  }
  return out;
}

const char* PluralSuffix(std::int64_t n) { return n == 1 ? "" : "s"; }

Text IntToText(std::int64_t value) { return Text(std::to_string(value)); }

IntConversion TextToInt(std::string_view text) {
  std::size_t i = 0;  // 0-based index of the next character
  // Adding 1 also keeps a failure at index 0 from looking like success; "12x" stops at index 2 and
  // reports 3.
  auto fail = [&](std::size_t at) { return IntConversion{0, at + 1}; };
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return fail(i);
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
    if (i == text.size()) return fail(i);
  }
  std::uint64_t value = 0;
  if (text[i] == '$') {
    ++i;
    const std::size_t first = i;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else break;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      // Testing after each digit keeps value within 32 bits before the next multiplication, so the
      // 64-bit sum cannot overflow.
      if (value > 0xFFFFFFFFull) return fail(i);
    }
    if (i == first || i != text.size()) return fail(i);
    auto bits = static_cast<std::uint32_t>(value);
    // Unsigned negation wraps: "-$1" gives 0xFFFFFFFF, which is returned as -1, just like
    // "$FFFFFFFF".
    if (negative) bits = 0u - bits;
    return IntConversion{static_cast<std::int32_t>(bits), 0};
  }
  const std::size_t first = i;
  // The negative range reaches one further: "-2147483648" passes, while "2147483648" fails with
  // error_pos 10.
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (value > limit) return fail(i);
  }
  if (i == first || i != text.size()) return fail(i);
  const std::int64_t signed_value = negative ? -static_cast<std::int64_t>(value)
                                             : static_cast<std::int64_t>(value);
  return IntConversion{static_cast<std::int32_t>(signed_value), 0};
}

std::int32_t WholeNumberIn(std::string_view text, std::int32_t lo, std::int32_t hi,
                           std::int32_t fallback) {
  // Hexadecimal passes here too: "$1F" counts as 31.
  const IntConversion n = TextToInt(text);
  return n.ok() && n.value >= lo && n.value <= hi ? n.value : fallback;
}

Text TrimBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  std::size_t begin = 0;
  while (begin < end && text[begin] == ' ') ++begin;
  return Text(text.substr(begin, end - begin));
}

}  // namespace tw
