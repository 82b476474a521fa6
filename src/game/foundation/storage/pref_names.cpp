/*
 * Builds the preference keys that depend on a city, avatar, wonder, clan, user or date. A stored
 * value is found again only under exactly the same text, so changing a format here, odd spelling
 * included, cuts players off from what they have saved.
 */
#include "game/foundation/storage/pref_names.h"

#include <fmt/core.h>

namespace Crownspire::Utils::PrefNames {
namespace {

// Month 3 is written as 3, without a leading zero, and the year follows it. A new month gives a
// new key, so its record starts afresh.
std::string MonthKey(std::string_view prefix, std::string_view city, DateTime month) {
  const CivilTime date = month.Civil();
  return fmt::format("{}_{}_{}_{}", prefix, city, date.Month, date.Year);
}

}  // namespace

std::string CrownsByLocation(std::string_view city) {
  return fmt::format("{}_LastSeenCrowns", city);
}

std::string AvatarSeen(std::string_view avatarSystemName) {
  return fmt::format("AvatarSeen_{}", avatarSystemName);
}

std::string WorkerWonderBuys(std::string_view wonderName, DateTime day) {
  const CivilTime date = day.Civil();
  return fmt::format("{}_{}.{}.{}", wonderName, date.Day, date.Month, date.Year);
}

std::string MaxSendedTowerTop(std::string_view city, DateTime month) {
  return MonthKey("MaxSendedTowerTop", city, month);
}

std::string MaxReachedTowerTop(std::string_view city, DateTime month) {
  return MonthKey("MaxReachedTowerTop", city, month);
}

std::string ClanUserData(std::string_view clanId, std::string_view userId) {
  return fmt::format("ClanUserData_{}_{}", clanId, userId);
}

std::string OldChatMessagesIds(std::string_view clanId) {
  return fmt::format("OldChatMessagesIds_{}", clanId);
}

}  // namespace Crownspire::Utils::PrefNames
