/*
 * Works the names of left-out scores into a recording's result message, finding the place by the
 * fixed opening sentence or the first blank line.
 */
#include "recording/closing_words.h"

#include "recording/record_state.h"

namespace tw {

Text WithWhatWasNotRecorded(const Text &message, const Text &not_recorded) {
  if (not_recorded.empty() || IsSwitchMarker(message) || message == "No SCORE file") return message;
  static constexpr std::string_view kRecorded = "I recorded the scores.";
  const Text closing = "I recorded the scores except " + not_recorded + ".";
  const std::string_view text = message.view();
  if (text.empty()) return closing + " ";
  if (text.starts_with(kRecorded)) return closing + Text(text.substr(kRecorded.size()));
  // "Ann Smith used Vorendale.", then the summary after a blank line.
  const std::size_t end = text.find("\n\r\n\r");
  // Without a blank line end is npos: first is then the whole message and rest stays empty.
  const std::string_view first = text.substr(0, end);
  const std::string_view rest = end == std::string_view::npos ? "" : text.substr(end);
  return Text(first) + " " + closing + Text(rest);
}

}  // namespace tw
