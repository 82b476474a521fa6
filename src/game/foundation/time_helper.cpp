/*
 * Formats countdowns and keeps dates as a double of seconds. The `int` and `double` overloads of
 * `FormatTime` widen or round their argument and leave the text to the 64-bit one. `SetDate` and
 * `GetDate` must agree on the same epoch, `UnixStartTime`, and on the unit.
 */
#include "game/foundation/time_helper.h"

#include <fmt/core.h>

#include <cmath>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"

namespace Crownspire::Utils::TimeHelper {

std::string FormatTime(std::int64_t secondsLeft, bool withDays) {
  // Hours aren't wrapped at 24 unless days are shown: 97325 seconds give 27 hours, 2 minutes and 5
  // seconds, and with days 1 day and 3 hours.
  const std::int64_t hours = secondsLeft / 3600;
  const std::int64_t minutes = secondsLeft % 3600 / 60;
  const std::int64_t seconds = secondsLeft % 60;
  if (!withDays) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  return fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", hours / 24, hours % 24, minutes, seconds);
}

std::string FormatTime(int secondsLeft, bool withDays) {
  return FormatTime(std::int64_t{secondsLeft}, withDays);
}

std::string FormatTime(double secondsLeft, bool withDays) {
  return FormatTime(ToInt64(RoundHalfEven(secondsLeft)), withDays);
}

DateTime GetToday() {
  return Time::UtcNow().Date();
}

DateTime GetTomorrow() {
  return GetToday().AddDays(1);
}

void SetDate(std::string_view key, DateTime date) {
  SecurePrefs::SetDouble(key, (date - UnixStartTime).TotalSeconds());
}

DateTime GetDate(std::string_view key, DateTime defaulTime) {
  const double seconds = SecurePrefs::GetDouble(key, -1);
  // A missing key reads as -1, so a date stored from before 1970, being negative, gives the
  // default too.
  if (seconds < 0) return defaulTime;
  // Added in two steps, as a double can't hold the whole span to the tick.
  const double whole = std::floor(seconds);
  // For 12.3456 this adds 12 seconds, then 0.346.
  return UnixStartTime.AddSeconds(whole).AddSeconds(std::round((seconds - whole) * 1000) / 1000);
}

const std::map<std::string, std::string>& CultureCodes() {
  static const std::map<std::string, std::string> Codes = {
      {"en", "en-GB"}, {"ru", "ru-RU"},    {"zh-CN", "zh-CN"}, {"zh-TW", "zh-TW"}, {"de", "de-DE"}, {"fr", "fr-FR"},
      {"es", "es-ES"}, {"pt-BR", "pt-BR"}, {"pt-PT", "pt-PT"}, {"ja", "ja-JP"},    {"ko", "ko-KR"}, {"it", "it-IT"}};
  return Codes;
}

}  // namespace Crownspire::Utils::TimeHelper
