// The headless runner's clock: a local time of day and a monotonic millisecond count that move
// only when the runner moves them, so that a transcript is the same at every run.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "win/desktop.h"

namespace tw::headless {

class VirtualClock {
 public:
  // Starts at start (a calendar time taken as local time) with the monotonic count at 0.
  explicit VirtualClock(const win::LocalTime& start);

  win::LocalTime Now() const;
  std::int64_t MonotonicMs() const { return elapsed_ms_; }
  void Advance(std::int64_t ms);

 private:
  std::int64_t start_seconds_;  // seconds of the start on a plain calendar (no time zone, no DST)
  std::int64_t elapsed_ms_ = 0;
};

// "YYYY-MM-DD HH:MM:SS"; nullopt when malformed or not a real date and time.
std::optional<win::LocalTime> ParseLocalTime(std::string_view text);

}  // namespace tw::headless
