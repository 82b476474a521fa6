/*
 * Converts between calendar dates, Unix time, ISO 8601 text and one count of ticks, each 100
 * nanoseconds, from the start of the year 1 in UTC. Parse reads text through a Scanner and goes on
 * through FromCivil; ToString goes the other way through Civil. Sums are held within the years 1
 * to 9999.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/numbers.h"

namespace Crownspire {
namespace {

// Days from 1 January of the year 1 to 1 January 1970.
constexpr std::int64_t UnixEpochDay = 719'162;
constexpr DateTime UnixEpoch{UnixEpochDay * TimeSpan::TicksPerDay};
// The last tick of 31 December 9999.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

std::chrono::year_month_day ToCalendarDay(const CivilTime& time) {
  return std::chrono::year(time.Year) / time.Month / time.Day;
}

/// Consumes text from the front; once something doesn't fit, `Failed` stays set.
struct Scanner {
  std::string_view Rest;
  bool Failed = false;

  bool AtDigit() const { return !Rest.empty() && Rest.front() >= '0' && Rest.front() <= '9'; }

  bool Skip(char wanted) {
    if (!Rest.starts_with(wanted)) return false;
    Rest.remove_prefix(1);
    return true;
  }

  // Reads exactly `digits` digits, after the separator if one is given. With fewer it sets
  // `Failed` and returns what it has, so callers may read on and check once at the end.
  int Number(int digits, char separator = '\0') {
    if (separator != '\0' && !Skip(separator)) Failed = true;
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1)) value = value * 10 + (Rest.front() - '0');
    if (digits > 0) Failed = true;
    return value;
  }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return {ToInt64(RoundHalfEven(seconds * TicksPerSecond))};
}

// Doesn't check the fields; Parse does so before it calls this.
DateTime DateTime::FromCivil(const CivilTime& time) {
  const std::int64_t days = std::chrono::sys_days(ToCalendarDay(time)).time_since_epoch().count() + UnixEpochDay;
  const std::int64_t seconds = time.Hour * 3600 + time.Minute * 60 + time.Second;
  return {days * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return UnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  // A braced list is evaluated from left to right, which is what makes the fields consume the text
  // in order.
  const CivilTime time{in.Number(4),      in.Number(2, '-'), in.Number(2, '-'),
                       in.Number(2, 'T'), in.Number(2, ':'), in.Number(2, ':')};
  std::int64_t extra = 0;
  if (in.Skip('.')) {
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After the seventh digit the unit is 0, so further digits are read but add
    // nothing.
    for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; in.AtDigit(); unit /= 10) extra += in.Number(1) * unit;
  }
  if (const bool ahead = in.Skip('+'); ahead || in.Skip('-')) {
    const int hours = in.Number(2);
    const int minutes = hours * 60 + in.Number(2, ':');
    // A zone ahead of UTC has the later clock, so its offset is taken away: 12:00+02:00 is 10:00
    // UTC. Text without a zone counts as UTC.
    extra += (ahead ? -60 : 60) * TimeSpan::TicksPerSecond * minutes;
  } else {
    in.Skip('Z');
  }
  const bool exists =
      time.Year >= 1 && ToCalendarDay(time).ok() && time.Hour < 24 && time.Minute < 60 && time.Second < 60;
  if (in.Failed || !in.Rest.empty() || !exists) return std::nullopt;
  return FromCivil(time) + TimeSpan{extra};
}

DateTime DateTime::SystemNow() {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpoch + TimeSpan{sinceEpoch.count() / 100};
}

CivilTime DateTime::Civil() const {
  const std::chrono::year_month_day day{
      std::chrono::sys_days(std::chrono::days(Ticks / TimeSpan::TicksPerDay - UnixEpochDay))};
  // For 3725 seconds into the day the fields below come to 3725 / 3600 = 1, 62 % 60 = 2 and 3725 %
  // 60 = 5, that is 01:02:05.
  const auto seconds = static_cast<int>(Ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond);
  return {.Year = static_cast<int>(day.year()),
          .Month = static_cast<int>(static_cast<unsigned>(day.month())),
          .Day = static_cast<int>(static_cast<unsigned>(day.day())),
          .Hour = seconds / 3600,
          .Minute = seconds / 60 % 60,
          .Second = seconds % 60};
}

double DateTime::UnixSeconds() const {
  return (*this - UnixEpoch).TotalSeconds();
}

std::string DateTime::ToString() const {
  const CivilTime time = Civil();
  // All seven digits of the fraction are written, so Parse gets back the same tick.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", time.Year, time.Month, time.Day, time.Hour,
                     time.Minute, time.Second, Ticks % TimeSpan::TicksPerSecond);
}

// The offset is the one in force at this moment, so summer time is included. It is zero if the
// system can't convert the time.
TimeSpan DateTime::LocalOffset() const {
  const std::time_t moment = ToInt64(UnixSeconds());
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return {};
  return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped, not the sum, so the addition can't overflow: a span too long stops at the
  // first or the last tick.
  return {Ticks + std::clamp(span.Ticks, -Ticks, MaxTicks - Ticks)};
}

}  // namespace Crownspire
