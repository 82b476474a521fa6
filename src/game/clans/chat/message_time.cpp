/*
 * Turns a local time into a date text and a time text in the style of a language. The language is
 * looked up twice, first for its culture code and then for that code's patterns, and either miss
 * falls back to the invariant patterns. Both patterns are then filled from the same civil time.
 */
#include "game/clans/chat/message_time.h"
#include <algorithm>
#include "base/log.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::Clans::Ui {
namespace {

// The numbers in the patterns are argument positions, so a culture can reorder or leave out parts
// without code of its own.
struct Culture {
  std::string_view Code;
  /// Of day, month and year.
  std::string_view Date;
  /// Of hour, minute, the hour on a twelve-hour clock, and the half of the day.
  std::string_view Time;
  std::string_view Morning{};
  std::string_view Afternoon{};
};

constexpr Culture Invariant{"", "{1:02}/{0:02}/{2}", "{0:02}:{1:02}"};
constexpr Culture Cultures[] = {
    {"en-GB", "{0:02}/{1:02}/{2}", "{0:02}:{1:02}"},
    {"ru-RU", "{0:02}.{1:02}.{2}", "{0}:{1:02}"},
    {"zh-CN", "{2}/{1}/{0}", "{0}:{1:02}"},
    {"zh-TW", "{2}/{1}/{0}", "{3} {2:02}:{1:02}", "上午", "下午"},
    {"de-DE", "{0:02}.{1:02}.{2}", "{0:02}:{1:02}"},
    {"fr-FR", "{0:02}/{1:02}/{2}", "{0:02}:{1:02}"},
    {"es-ES", "{0:02}/{1:02}/{2}", "{0}:{1:02}"},
    {"pt-BR", "{0:02}/{1:02}/{2}", "{0:02}:{1:02}"},
    {"pt-PT", "{0:02}/{1:02}/{2}", "{0:02}:{1:02}"},
    {"ja-JP", "{2}/{1:02}/{0:02}", "{0}:{1:02}"},
    {"ko-KR", "{2}-{1:02}-{0:02}", "{3} {2}:{1:02}", "오전", "오후"},
    {"it-IT", "{0:02}/{1:02}/{2}", "{0:02}:{1:02}"},
};

// Every call with an unknown language logs again, as nothing remembers the miss.
const Culture& CultureOf(const std::string& language) {
  const auto& codes = Utils::TimeHelper::CultureCodes();
  if (const auto code = codes.find(language); code != codes.end()) {
    const auto* culture = std::ranges::find(Cultures, code->second, &Culture::Code);
    if (culture != std::end(Cultures)) return *culture;
  }
  Log::Error("Lang: {}\n{}", language, "It has no date format");
  return Invariant;
}

}  // namespace

MessageTime FormatMessageTime(DateTime localTime, const std::string& language) {
  const Culture& culture = CultureOf(language);
  const CivilTime time = localTime.Civil();
  // Cultures without these two words give an empty view here, which their patterns never print.
  const std::string_view half = time.Hour < 12 ? culture.Morning : culture.Afternoon;
  // The twelve-hour value runs from 1 to 12: hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12, and
  // hour 15 gives 3, so 15:05 in zh-TW reads "下午 03:05".
  return {fmt::format(fmt::runtime(culture.Date), time.Day, time.Month, time.Year),
          fmt::format(fmt::runtime(culture.Time), time.Hour, time.Minute, (time.Hour + 11) % 12 + 1, half)};
}

}  // namespace Crownspire::Clans::Ui
