/*
 * Splits script lines into words and values, and writes text back in the quoted form that the
 * reader accepts. Words keeps only a view of the line and eats it from the front, so its reading
 * methods share one position and the line's text must outlive the object. After an error Next
 * yields nothing more, and callers have to look at error() to tell that from the end of the line.
 */
#include "frontends/script/script_text.h"

#include <cstdio>

namespace tw::headless {

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and print as FFFFFFE9.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 32 || c >= 127) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Counting "\r" as blank keeps the carriage return of a CR LF line out of the last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void Words::SkipBlanks() {
  while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
}

bool Words::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

// Needs rest_ to start with a quote. On failure, out holds what was read up to the error.
bool Words::ReadQuoted(std::string& out) {
  rest_.remove_prefix(1);  // the opening quote
  out.clear();
  while (!rest_.empty()) {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    if (c == '"') return true;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A lone backslash at the very end counts as an unclosed text.
    if (rest_.empty()) break;
    const char e = rest_.front();
    rest_.remove_prefix(1);
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'x': {
        const int hi = rest_.size() >= 2 ? HexValue(rest_[0]) : -1;
        const int lo = rest_.size() >= 2 ? HexValue(rest_[1]) : -1;
        if (hi < 0 || lo < 0) {
          error_ = "\\x needs two hexadecimal digits";
          return false;
        }
        // "\xE9" gives 14 * 16 + 9 = 233.
        out += static_cast<char>(hi * 16 + lo);
        rest_.remove_prefix(2);
        break;
      }
      default:
        error_ = std::string("unknown escape \\") + e + " in a quoted text";
        return false;
    }
  }
  error_ = "a quoted text is not closed";
  return false;
}

// A quoted "" returns true with an empty word, so only the result tells the end of the line. A
// quote inside an unquoted word is an ordinary character.
bool Words::Next(std::string& word) {
  SkipBlanks();
  if (rest_.empty() || !error_.empty()) return false;
  if (rest_.front() == '"') return ReadQuoted(word);
  std::size_t n = 0;
  while (n < rest_.size() && !IsBlank(rest_[n])) ++n;
  word = std::string(rest_.substr(0, n));
  rest_.remove_prefix(n);
  return true;
}

std::string Words::Rest() {
  SkipBlanks();
  std::string out;
  if (!rest_.empty() && rest_.front() == '"') {
    // The quoted text is returned even when more follows: "a b" c gives a b and sets the error.
    if (ReadQuoted(out) && !AtEnd()) error_ = "text after the closing quote";
    return out;
  }
  std::string_view raw = rest_;
  while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
  rest_ = {};
  return std::string(raw);
}

std::vector<std::string> Words::All() {
  std::vector<std::string> out;
  std::string w;
  while (Next(w)) out.push_back(w);
  return out;
}

// At most nine digits, so an accepted number fits a 32-bit int.
bool IsNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<std::int64_t> ParseDuration(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // Twelve digits at most keep the arithmetic in 64 bits: even 999999999999h is about 3.6e18 ms,
  // below the limit of 9.2e18.
  if (digits == 0 || digits > 12) return std::nullopt;
  const std::int64_t n = std::stoll(std::string(text.substr(0, digits)));
  const std::string_view unit = text.substr(digits);
  if (unit.empty() || unit == "ms") return n;
  if (unit == "s") return n * 1000;
  if (unit == "m" || unit == "min") return n * 60'000;
  if (unit == "h") return n * 3'600'000;
  return std::nullopt;
}

}  // namespace tw::headless
