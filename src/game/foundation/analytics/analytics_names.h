/*
 * Keeps event names in one place: constants for the fixed ones, functions for those that depend on
 * a city, level, kind or the like. Colons split a name into levels, from the general to the
 * particular.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/enums.h"

/// The names of all analytics events.
namespace Crownspire::Utils::AnalyticsNames {

inline constexpr char TimeCheat[] = "cheat:time";
// Sent by `AnalyticsSystem::OnObscuredCheactingDetected`.
inline constexpr char VarCheat[] = "cheat:variabled";
inline constexpr char GemsCheat[] = "cheat:gems";
// Shares its first part with the result of `DailyGiftReceive`, so a change of prefix has to be
// made in both.
inline constexpr char DailyGiftMiss[] = "dailyGift:miss";
// On and off are two events here, not one event with a value.
inline constexpr char SoundOn[] = "settings:sound:on";
inline constexpr char SoundOff[] = "settings:sound:off";
inline constexpr char MusicOn[] = "settings:music:on";
inline constexpr char MusicOff[] = "settings:music:off";
inline constexpr char FbClick[] = "settings:facebook:click";
inline constexpr char SiteClick[] = "settings:site:click";
inline constexpr char MoneyRain[] = "bonusUsed:moneyRain";
inline constexpr char Booster2X[] = "bonusUsed:booster2x";
// Its value is the sum of the levels of all active achievements, not the number of achievements.
inline constexpr char AchievementCount[] = "achievements:allCount";
inline constexpr char TowerName[] = "Tower";

std::string VideoAdShow(Enums::VideoAdSources adSource);
std::string DailyGiftReceive(int day);
std::string ShareTower(std::string_view location);
std::string ShareCity(std::string_view location);
std::string AchievementReceived(std::string_view systemName, int level);
std::string BestScore(std::string_view location);
std::string HitsCount(std::string_view location, Enums::HitTypes hitType);
/// `group` is the building's city, or "Wonder".
std::string BuildingUpgrade(std::string_view group, std::string_view building);
std::string BuyAvatar(std::string_view systemName);
std::string ClickBonusUsed(Enums::ClickBonuses bonusType);
std::string QuestComplete(std::string_view systemName);

}  // namespace Crownspire::Utils::AnalyticsNames
