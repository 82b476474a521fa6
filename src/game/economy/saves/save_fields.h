/*
 * Walks the fields of each save record through overloads of VisitFields, which hand the callback a
 * field's name and a reference to it, in a fixed order. The record may be const or not, so one
 * list serves both directions: a writer gets fields to read, a reader gets fields to assign.
 * VisitFields doesn't descend into nested records or lists; the callback does that, choosing its
 * way by IsList and IsRecord.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/economy/saves/save_data.h"

/// The fields of each record, in their stored order. The JSON and the binary form both walk these lists.
namespace Crownspire::Saves {

// Only const is stripped before the comparison, so one overload takes both a const and a mutable
// record, and a type that merely converts to the record doesn't match.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// In JSON the name is the key. If one is renamed here, the value in an older save is no longer
// found, and the field keeps its default.
void VisitFields(RecordOf<SerializableVector3> auto& vector, auto&& visit) {
  visit("x", vector.x);
  visit("y", vector.y);
  visit("z", vector.z);
}

void VisitFields(RecordOf<SimpleBuildingSaveData> auto& building, auto&& visit) {
  visit("Name", building.Name);
  visit("Position", building.Position);
}

void VisitFields(RecordOf<UserBuildingSaveData> auto& building, auto&& visit) {
  visit("Name", building.Name);
  visit("Position", building.Position);
  visit("Level", building.Level);
  visit("UpgradeInProgress", building.UpgradeInProgress);
  visit("UpgradeLevels", building.UpgradeLevels);
  visit("UpgradeStartDate", building.UpgradeStartDate);
  visit("UpgradeEndDate", building.UpgradeEndDate);
  visit("X2Speed", building.X2Speed);
  visit("CoinsPool", building.CoinsPool);
  visit("CoinsWaitingStartTime", building.CoinsWaitingStartTime);
}

void VisitFields(RecordOf<LocationSaveData> auto& city, auto&& visit) {
  visit("Name", city.Name);
  visit("UserDisplayName", city.UserDisplayName);
  visit("PopupSeen", city.PopupSeen);
  visit("Coins", city.Coins);
  visit("Capital", city.Capital);
  visit("BestScore", city.BestScore);
  visit("TowerBonusEndTime", city.TowerBonusEndTime);
  visit("TowerBonusValue", city.TowerBonusValue);
  visit("Decorations", city.Decorations);
  visit("UserBuildings", city.UserBuildings);
  // The ranges are what a load goes by: WriteBuildings derives them from Improvements before a
  // save, and RepairCity overwrites Improvements with what they decode to.
  visit("ImprovementsRanges", city.ImprovementsRanges);
  visit("Improvements", city.Improvements);
}

void VisitFields(RecordOf<AchievementSaveData> auto& achievement, auto&& visit) {
  visit("Name", achievement.Name);
  visit("Level", achievement.Level);
}

void VisitFields(RecordOf<WonderSaveData> auto& wonder, auto&& visit) {
  visit("Name", wonder.Name);
  visit("Upgrades", wonder.Upgrades);
}

// FormatVersion isn't a field of the record, so ToJson adds it beside these. UpdatedAt isn't
// visited, so the JSON form doesn't carry it.
void VisitFields(RecordOf<OnlineSaveData> auto& save, auto&& visit) {
  visit("DeviceId", save.DeviceId);
  visit("FacebookId", save.FacebookId);
  visit("PlayerDisplayName", save.PlayerDisplayName);
  visit("SelectedAvatar", save.SelectedAvatar);
  visit("Prestige", save.Prestige);
  visit("Gems", save.Gems);
  visit("X2BoosterDurationSeconds", save.X2BoosterDurationSeconds);
  visit("X2BoosterUseTime", save.X2BoosterUseTime);
  visit("NextWonderIndex", save.NextWonderIndex);
  visit("FacebookRewardReceived", save.FacebookRewardReceived);
  visit("GiftsReceived", save.GiftsReceived);
  visit("GiftLastUseTime", save.GiftLastUseTime);
  visit("GiftsStreak", save.GiftsStreak);
  visit("MaxGiftsStreak", save.MaxGiftsStreak);
  visit("PerfectStreakAchiev", save.PerfectStreakAchiev);
  visit("WondersByPrestige", save.WondersByPrestige);
  visit("Tutorials", save.Tutorials);
  visit("TutorialScreens", save.TutorialScreens);
  visit("RateGame", save.RateGame);
  visit("VideoAdCount", save.VideoAdCount);
  visit("TowerGamesCount", save.TowerGamesCount);
  visit("LeaderboardTopResult", save.LeaderboardTopResult);
  visit("LeaderboardCurrentResult", save.LeaderboardCurrentResult);
  visit("Locations", save.Locations);
  visit("Achievements", save.Achievements);
  visit("Wonders", save.Wonders);
  visit("Purchases", save.Purchases);
  visit("Quests", save.Quests);
  visit("AutocollectOff", save.AutocollectOff);
}

template <class T>
inline constexpr bool IsList = false;
// Matches a plain std::vector only; a const or reference type gives false, so strip those before
// asking.
template <class Item>
inline constexpr bool IsList<std::vector<Item>> = true;

// Whatever class is neither a vector nor a string counts as a record. A field of a new class type
// therefore needs its own VisitFields overload, or the code that walks it won't compile.
template <class T>
inline constexpr bool IsRecord = std::is_class_v<T> && !IsList<T> && !std::is_same_v<T, std::string>;

}  // namespace Crownspire::Saves
