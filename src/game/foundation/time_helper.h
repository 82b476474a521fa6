#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/date_time.h"

/// Countdown texts, the UTC day, and dates in the tamper-resistant preferences.
namespace Crownspire::Utils::TimeHelper {

inline constexpr int SecondsInDay = 86'400;
inline constexpr DateTime UnixStartTime{621'355'968'000'000'000};

/// "27:02:05", or with days "01d:03h:02m:05s".
std::string FormatTime(std::int64_t secondsLeft, bool withDays = false);
std::string FormatTime(int secondsLeft, bool withDays = false);
/// Rounds halves to even; NaN counts as 0.
std::string FormatTime(double secondsLeft, bool withDays = false);

/// Midnight UTC.
DateTime GetToday();
DateTime GetTomorrow();

/// Kept as seconds since 1970, and read back to the millisecond.
void SetDate(std::string_view key, DateTime date);
DateTime GetDate(std::string_view key, DateTime defaulTime);

/// For each language's code, the culture in which its dates are written.
const std::map<std::string, std::string>& CultureCodes();

}  // namespace Crownspire::Utils::TimeHelper
