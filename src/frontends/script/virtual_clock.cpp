/*
 * Computes local time from a fixed start in seconds since 1970 plus the milliseconds added so far.
 * Now turns that sum back into calendar fields at each call, and ParseLocalTime uses the same pair
 * of conversions to detect impossible dates.
 */
#include "frontends/script/virtual_clock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace tw::headless {

namespace {

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years run from March, so January and February count to the year before and a leap day comes
  // last.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe 135080: 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

win::LocalTime FromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division truncates toward zero, so second -1 needs this step to become 23:59:59 of day -1.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Civil date from days (the inverse of DaysFromCivil).
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The last term matters on the final day of an era: for doe 146096 it gives year 399 instead of
  // 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
  // Sunday is 0, so day 0 gives 11 % 7 = 4. Adding 11 keeps the sum positive for days before 1970.
  const int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return win::LocalTime{year, month, day, static_cast<int>(rest / 3600),
                        static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60), weekday};
}

std::int64_t ToSeconds(const win::LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

VirtualClock::VirtualClock(const win::LocalTime& start) : start_seconds_(ToSeconds(start)) {}

win::LocalTime VirtualClock::Now() const { return FromSeconds(start_seconds_ + elapsed_ms_ / 1000); }

// Zero and negative amounts are ignored, so the count never runs back.
void VirtualClock::Advance(std::int64_t ms) {
  if (ms > 0) elapsed_ms_ += ms;
}

std::optional<win::LocalTime> ParseLocalTime(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  const std::string copy(text);
  // A seventh match means text after the seconds, which is refused.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  if (y < 1980 || y > 2099 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 || h < 0 ||
      mi < 0 || s < 0)
    return std::nullopt;
  // An impossible day rolls over, 31 April to 1 May, and so fails the comparison below. The
  // conversion also fills in the weekday.
  const win::LocalTime t = FromSeconds(DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s);
  if (t.day != d || t.month != mo) return std::nullopt;  // 31 April and the like
  return t;
}

}  // namespace tw::headless
