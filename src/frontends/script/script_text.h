// The text forms of the headless runner: quoting with escapes (the transcript and the script use
// the same form), reading the words of a script line, and durations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::headless {

// Text in double quotes: `"` and `\` get a backslash; bytes below 32, 127 and above as "\n",
// "\r", "\t" or "\xNN". So "C:\CLASS" reads "C:\\CLASS" and the bytes 10, 13 read "\n\r".
std::string Quote(std::string_view text);

// The words of a script line, read one by one. A word is a run of non-blank characters taken as
// written (backslashes included, so A:\ needs no quotes), or a quoted text with the escapes of
// Quote. Errors (an unclosed quote, a bad escape) are kept for the caller to report.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}
  // False at the end of the line (or on an error).
  bool Next(std::string& word);
  // The rest of the line as one text: a single quoted text, or the raw rest without its outer
  // blanks ("" at the end).
  std::string Rest();
  std::vector<std::string> All();
  bool AtEnd();
  const std::string& error() const { return error_; }

 private:
  void SkipBlanks();
  bool ReadQuoted(std::string& out);
  std::string_view rest_;
  std::string error_;
};

// "500ms", "5s", "2m", "1h" or a plain number of milliseconds; nullopt when malformed.
std::optional<std::int64_t> ParseDuration(std::string_view text);

// True when text is a whole number (an optional "-" and digits).
bool IsNumber(std::string_view text);

}  // namespace tw::headless
