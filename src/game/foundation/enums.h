#pragma once

#include "game/foundation/enum_names.h"

/// The enumerations that the whole game shares. Saves, preferences and the server rely on their numbers, data files
/// and analytics on their names.
namespace Crownspire::Enums {

enum class Currency { Coins = 0, Crowns = 1, Gems = 2, Stars = 3 };
MemberList MembersOf(Currency);

/// What an owned building gives: coins, or a modifier.
enum class BonusType { None = 0, PassiveIncome = 1, Modifier = 2 };
MemberList MembersOf(BonusType);

enum class ModificatorTypes {
  None = 0,
  TowerCoins = 1,
  PassiveCoins = 2,
  AllCoins = 3,
  AutoCollect = 4,
  IncomeTime = 5,
  GoodBonus = 6,
  PerfectBonus = 7,
  BuildingCost = 8,
  UpgradeTime = 9,
  SlowdownBlocks = 10
};
MemberList MembersOf(ModificatorTypes);

enum class ModificatorTarget { Global = 0, Location = 1, Building = 2 };
MemberList MembersOf(ModificatorTarget);

enum class GameMode { Stack = 0, Physics = 1, BlockReduce = 2 };
MemberList MembersOf(GameMode);

enum class GameStates { Play = 0, GameOver = 1 };
MemberList MembersOf(GameStates);

enum class HitTypes { Miss = 0, Normal = 1, Good = 2, Perfect = 3 };
MemberList MembersOf(HitTypes);

enum class BlockTypes { Ground = 0, Game = 1, Tower = 2, Falling = 3 };
MemberList MembersOf(BlockTypes);

/// The modes of the city screen.
enum class LocationUiStates {
  Playing = 0,
  Moving = 1,
  Popup = 2,
  Tab = 3,
  Achievements = 4,
  Leaderboard = 5,
  Avatars = 6,
  Workers = 8,
  Quests = 9,
  X2AdPopup = 10,
  X2AdSuccess = 11,
  Clans = 12,
  ClanProfile = 13
};
MemberList MembersOf(LocationUiStates);

enum class MenuScreens { Empty = 0, Locations = 1, Settings = 2, Languages = 3, Gifts = 4, CloudSettings = 6 };
MemberList MembersOf(MenuScreens);

/// The tabs of the city screen. `Miracles` holds the wonders.
enum class MenuTabs { None = 0, Build = 1, Miracles = 2, Profile = 3, Upgrades = 5 };
MemberList MembersOf(MenuTabs);

enum class Popups {
  None = 0,
  DailyBox = 3,
  GiftSuccess = 4,
  Loading = 5,
  WonderReceived = 6,
  CloudNeedFacebook = 7,
  CloudAutosave = 8,
  SaveSync = 9,
  CloudError = 10,
  CloudSaved = 11,
  CloudLoaded = 12,
  CityUnlocked = 13,
  Tutorial = 14,
  RateGame = 15,
  Custom = 16,
  PassiveIncome = 17,
  UnknownError = 18,
  Consent = 19
};
MemberList MembersOf(Popups);

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
MemberList MembersOf(Direction);

/// How many levels an upgrade button buys. `XMax` is as many as the city can pay for.
enum class LevelingMultiplier { X1 = 1, X10 = 10, X100 = 100, XMax = 0 };
MemberList MembersOf(LevelingMultiplier);

enum class DailyGiftTypes { Gems = 0, BoosterX2 = 1, MoneyRain = 2, Wonder = 3 };
MemberList MembersOf(DailyGiftTypes);

enum class ClickBonuses { Gems = 1, Coins = 2, TowerX2 = 3, FastUpgrade = 4 };
MemberList MembersOf(ClickBonuses);

/// What a rewarded video pays for.
enum class VideoAdSources { TowerGameOver = 0, X2Booster = 1, ForceUpgrade = 2, UpgradeX2Speed = 3, Testing = 4 };
MemberList MembersOf(VideoAdSources);

enum class BanReason { ByAdmin = 1, GemsDiff = 2, TimeCheating = 3 };
MemberList MembersOf(BanReason);

enum class ClanMemberRole { Member = 0, Admin = 1, SubAdmin = 2 };
MemberList MembersOf(ClanMemberRole);

}  // namespace Crownspire::Enums
