/*
 * Gives each of the game's enumerations a table that pairs its members with their names.
 * `Enums::Name` searches a table by number and `Enums::FromJson` by name, so the same spelling
 * serves for reading data and for building analytics names. The argument only selects the overload
 * and its value is ignored. Each table is static because the returned span refers to it after the
 * call.
 */
#include "game/foundation/enums.h"

namespace Crownspire::Enums {

MemberList MembersOf(Currency) {
  using enum Currency;
  // `Gems` and `Coins` also occur in `ClickBonuses`. The tables are separate, so equal names in
  // two enumerations needn't stand for equal numbers.
  static constexpr Member Members[] = {{Coins, "Coins"}, {Crowns, "Crowns"}, {Gems, "Gems"}, {Stars, "Stars"}};
  return Members;
}

MemberList MembersOf(BonusType) {
  using enum BonusType;
  // The comparison is exact, including case: "PassiveIncome" is found, "passiveIncome" is an
  // error.
  static constexpr Member Members[] = {{None, "None"}, {PassiveIncome, "PassiveIncome"}, {Modifier, "Modifier"}};
  return Members;
}

// `using enum` is kept inside each function because several enumerations share names such as
// `None`, which would clash in one scope.
MemberList MembersOf(ModificatorTypes) {
  using enum ModificatorTypes;
  // A new modificator needs an entry here as well. Without one, its name in a data file is
  // rejected and `Enums::Name` gives only its number.
  static constexpr Member Members[] = {{None, "None"},
                                       {TowerCoins, "TowerCoins"},
                                       {PassiveCoins, "PassiveCoins"},
                                       {AllCoins, "AllCoins"},
                                       {AutoCollect, "AutoCollect"},
                                       {IncomeTime, "IncomeTime"},
                                       {GoodBonus, "GoodBonus"},
                                       {PerfectBonus, "PerfectBonus"},
                                       {BuildingCost, "BuildingCost"},
                                       {UpgradeTime, "UpgradeTime"},
                                       {SlowdownBlocks, "SlowdownBlocks"}};
  return Members;
}

MemberList MembersOf(ModificatorTarget) {
  using enum ModificatorTarget;
  // `Location` and `Building` mean the enumerators here, whatever else bears those names outside
  // the function.
  static constexpr Member Members[] = {{Global, "Global"}, {Location, "Location"}, {Building, "Building"}};
  return Members;
}

MemberList MembersOf(GameMode) {
  using enum GameMode;
  static constexpr Member Members[] = {{Stack, "Stack"}, {Physics, "Physics"}, {BlockReduce, "BlockReduce"}};
  return Members;
}

MemberList MembersOf(GameStates) {
  using enum GameStates;
  // Entries are found by searching, not by position, so their order affects only the list in the
  // error message.
  static constexpr Member Members[] = {{Play, "Play"}, {GameOver, "GameOver"}};
  return Members;
}

MemberList MembersOf(HitTypes) {
  using enum HitTypes;
  // These names end the ids made by `HitsCount`: `Perfect` in a city gives "hits:", the city and
  // ":Perfect". Changing one splits the statistics between the old and the new id.
  static constexpr Member Members[] = {{Miss, "Miss"}, {Normal, "Normal"}, {Good, "Good"}, {Perfect, "Perfect"}};
  return Members;
}

MemberList MembersOf(BlockTypes) {
  using enum BlockTypes;
  static constexpr Member Members[] = {{Ground, "Ground"}, {Game, "Game"}, {Tower, "Tower"}, {Falling, "Falling"}};
  return Members;
}

MemberList MembersOf(LocationUiStates) {
  using enum LocationUiStates;
  // Numbers come from the enumerators themselves, so renumbering the enumeration needs no change
  // here.
  static constexpr Member Members[] = {{Playing, "Playing"},
                                       {Moving, "Moving"},
                                       {Popup, "Popup"},
                                       {Tab, "Tab"},
                                       {Achievements, "Achievements"},
                                       {Leaderboard, "Leaderboard"},
                                       {Avatars, "Avatars"},
                                       {Workers, "Workers"},
                                       {Quests, "Quests"},
                                       {X2AdPopup, "X2AdPopup"},
                                       {X2AdSuccess, "X2AdSuccess"},
                                       {Clans, "Clans"},
                                       {ClanProfile, "ClanProfile"}};
  return Members;
}

MemberList MembersOf(MenuScreens) {
  using enum MenuScreens;
  static constexpr Member Members[] = {{Empty, "Empty"},       {Locations, "Locations"},
                                       {Settings, "Settings"}, {Languages, "Languages"},
                                       {Gifts, "Gifts"},       {CloudSettings, "CloudSettings"}};
  return Members;
}

MemberList MembersOf(MenuTabs) {
  using enum MenuTabs;
  // `None` is a member like the others, so "None" can be read from data, while a null field takes
  // the caller's fallback or, without one, goes to `ValueIn`.
  static constexpr Member Members[] = {
      {None, "None"}, {Build, "Build"}, {Miracles, "Miracles"}, {Profile, "Profile"}, {Upgrades, "Upgrades"}};
  return Members;
}

MemberList MembersOf(Popups) {
  using enum Popups;
  // Each name should occur once: a search stops at the first match, so a second entry with the
  // same name could never be read.
  static constexpr Member Members[] = {{None, "None"},
                                       {DailyBox, "DailyBox"},
                                       {GiftSuccess, "GiftSuccess"},
                                       {Loading, "Loading"},
                                       {WonderReceived, "WonderReceived"},
                                       {CloudNeedFacebook, "CloudNeedFacebook"},
                                       {CloudAutosave, "CloudAutosave"},
                                       {SaveSync, "SaveSync"},
                                       {CloudError, "CloudError"},
                                       {CloudSaved, "CloudSaved"},
                                       {CloudLoaded, "CloudLoaded"},
                                       {CityUnlocked, "CityUnlocked"},
                                       {Tutorial, "Tutorial"},
                                       {RateGame, "RateGame"},
                                       {Custom, "Custom"},
                                       {PassiveIncome, "PassiveIncome"},
                                       {UnknownError, "UnknownError"},
                                       {Consent, "Consent"}};
  return Members;
}

MemberList MembersOf(Direction) {
  using enum Direction;
  static constexpr Member Members[] = {{Up, "Up"}, {Down, "Down"}, {Left, "Left"}, {Right, "Right"}};
  return Members;
}

MemberList MembersOf(LevelingMultiplier) {
  using enum LevelingMultiplier;
  // An enumerator can't begin with a digit, hence the X: the multiplier ten is written "X10", not
  // "10".
  static constexpr Member Members[] = {{X1, "X1"}, {X10, "X10"}, {X100, "X100"}, {XMax, "XMax"}};
  return Members;
}

MemberList MembersOf(DailyGiftTypes) {
  using enum DailyGiftTypes;
  // `Name` returns a string of its own, so callers may keep it, though the table holds only views
  // of these literals.
  static constexpr Member Members[] = {
      {Gems, "Gems"}, {BoosterX2, "BoosterX2"}, {MoneyRain, "MoneyRain"}, {Wonder, "Wonder"}};
  return Members;
}

MemberList MembersOf(ClickBonuses) {
  using enum ClickBonuses;
  // These names end the ids made by `ClickBonusUsed`: `TowerX2` gives "clickBonus:TowerX2".
  static constexpr Member Members[] = {
      {Gems, "Gems"}, {Coins, "Coins"}, {TowerX2, "TowerX2"}, {FastUpgrade, "FastUpgrade"}};
  return Members;
}

MemberList MembersOf(VideoAdSources) {
  using enum VideoAdSources;
  // These names end the ids made by `VideoAdShow`, so `ForceUpgrade` is reported as
  // "video_ad_show:ForceUpgrade" and a rename here starts a new event.
  static constexpr Member Members[] = {{TowerGameOver, "TowerGameOver"},
                                       {X2Booster, "X2Booster"},
                                       {ForceUpgrade, "ForceUpgrade"},
                                       {UpgradeX2Speed, "UpgradeX2Speed"},
                                       {Testing, "Testing"}};
  return Members;
}

MemberList MembersOf(BanReason) {
  using enum BanReason;
  static constexpr Member Members[] = {{ByAdmin, "ByAdmin"}, {GemsDiff, "GemsDiff"}, {TimeCheating, "TimeCheating"}};
  return Members;
}

MemberList MembersOf(ClanMemberRole) {
  using enum ClanMemberRole;
  // The type is written as `Enums::Member` because `using enum` brings in an enumerator called
  // `Member`, which hides the struct's short name in this function.
  static constexpr Enums::Member Members[] = {{Member, "Member"}, {Admin, "Admin"}, {SubAdmin, "SubAdmin"}};
  return Members;
}

}  // namespace Crownspire::Enums
