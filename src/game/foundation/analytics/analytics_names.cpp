/*
 * Builds the event names that carry a variable part, joining a fixed prefix and the arguments with
 * colons. Enumerations go through `Enums::Name`, so renaming an entry in their tables also renames
 * the events.
 */
#include "game/foundation/analytics/analytics_names.h"

#include <fmt/core.h>

namespace Crownspire::Utils::AnalyticsNames {

std::string VideoAdShow(Enums::VideoAdSources adSource) {
  // `X2Booster` gives "video_ad_show:X2Booster".
  return fmt::format("video_ad_show:{}", Enums::Name(adSource));
}

std::string DailyGiftReceive(int day) {
  return fmt::format("dailyGift:received:{}", day);
}

std::string ShareTower(std::string_view location) {
  return fmt::format("share:tower:{}", location);
}

std::string ShareCity(std::string_view location) {
  return fmt::format("share:city:{}", location);
}

std::string AchievementReceived(std::string_view systemName, int level) {
  // The level is part of the name, so each level of an achievement is an event of its own:
  // "builder" at 3 gives "achievements:received:builder:3".
  return fmt::format("achievements:received:{}:{}", systemName, level);
}

std::string BestScore(std::string_view location) {
  return fmt::format("bestScore:{}", location);
}

std::string HitsCount(std::string_view location, Enums::HitTypes hitType) {
  // Only the kind of hit goes into the name; `AnalyticsSystem` sends the count as the event's
  // value.
  return fmt::format("hits:{}:{}", location, Enums::Name(hitType));
}

std::string BuildingUpgrade(std::string_view group, std::string_view building) {
  return fmt::format("building_upgrade:{}:{}", group, building);
}

std::string BuyAvatar(std::string_view systemName) {
  return fmt::format("buy_avatar:{}", systemName);
}

std::string ClickBonusUsed(Enums::ClickBonuses bonusType) {
  return fmt::format("clickBonus:{}", Enums::Name(bonusType));
}

std::string QuestComplete(std::string_view systemName) {
  return fmt::format("quest_complete:{}", systemName);
}

}  // namespace Crownspire::Utils::AnalyticsNames
