#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Crownspire {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

  std::int64_t Ticks = 0;

  /// Rounds to a tick and saturates.
  static TimeSpan FromSeconds(double seconds);

  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86'400; }

  auto operator<=>(const TimeSpan&) const = default;
};

struct CivilTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

/// A moment in ticks of 100 ns from 0001-01-01. The default is the zero date; sums stop at years 1 and 9999.
struct DateTime {
  std::int64_t Ticks = 0;

  static DateTime FromCivil(const CivilTime& time);
  static DateTime FromUnixSeconds(double seconds);
  /// Reads ISO 8601 with an optional fraction and zone, and gives UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The machine's own UTC clock. The game reads `Time::UtcNow` instead, which tests can steer.
  static DateTime SystemNow();

  CivilTime Civil() const;
  double UnixSeconds() const;
  /// 0 is Sunday.
  int DayOfWeek() const { return static_cast<int>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
  /// Midnight of the same day.
  DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay}; }
  /// The round-trip text, such as "2026-03-01T09:30:00.0000000Z".
  std::string ToString() const;
  /// How far the machine's time zone is ahead of UTC at this moment.
  TimeSpan LocalOffset() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime earlier) const { return {Ticks - earlier.Ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace Crownspire
