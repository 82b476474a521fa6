#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

/// Every preference key outside `SimpleStorage`. A key is always used with the same store and the same type.
namespace Crownspire::Utils::PrefNames {

// Plain preferences: floats.
inline constexpr char SoundVolume[] = "SoundVolume";
inline constexpr char MusicVolume[] = "MusicVolume";

// Plain preferences: integers.
inline constexpr char DisplayNameChanged[] = "DisplayNameChanged";
inline constexpr char GamesToNextTip[] = "GamesToNextTip";
inline constexpr char LeadeboardNeedUpdateAfterOpen[] = "LeadeboardNeedUpdateAfterOpen";
inline constexpr char LastClanTabOpened[] = "LastClanTabOpened";
inline constexpr char ClansWindowOpenedOnce[] = "ClansWindowOpenedOnce";

// Tamper-resistant store: texts.
inline constexpr char SaveData[] = "SaveData";
/// The checksum of a save file that is older than `SaveData`.
inline constexpr char OutdatedSaveFile[] = "OutdatedSaveFile";
/// The checksum of the save file's generation before the present one when `SaveData` was written. While it is still
/// the same, no file has been written since, and `SaveData` is as new as the file.
inline constexpr char SaveFileBeforeCopy[] = "SaveFileBeforeCopy";
inline constexpr char LastCloudSaveData[] = "LastCloudSaveData";
inline constexpr char WorkerWonder[] = "WorkerWonder";
inline constexpr char NakamaSessionKey[] = "NakamaSessionKey";
inline constexpr char NakamaUsedId[] = "NakamaUsedId";
inline constexpr char FacebookId[] = "FacebookId";
inline constexpr char SignInToken[] = "SignInToken";
inline constexpr char GeoData[] = "GeoData";
inline constexpr char MyLastCountry[] = "MyLastCountry";
/// The account whose leaderboard records `LastPrestigeSended` and the sent tower heights describe.
inline constexpr char LeaderboardsAccount[] = "LeaderboardsAccount";
inline constexpr char ChallengeLocation[] = "ChallengeLocation";
inline constexpr char ChallengeGroupId[] = "ChallengeGroupId";
inline constexpr char NotSendedChallenge[] = "NotSendedChallenges";

// Tamper-resistant store: flags.
inline constexpr char AutosaveEnabled[] = "AutosaveEnabled";
inline constexpr char CloudAvatarUpdated[] = "CloudAvatarUpdated";
inline constexpr char CloudNameUpdated[] = "CloudNameUpdated";
inline constexpr char CityScreenShared[] = "CityScreenShared";
inline constexpr char TowerScreenShared[] = "TowerScreenShared";
inline constexpr char X2TweenPaused[] = "X2TweenPaused";
inline constexpr char ClickBonusUnused[] = "ClickBonusUnused";
inline constexpr char ClickBonusUpgradeSeen[] = "ClickBonusUpgradeSeen";
inline constexpr char ShowSuccessAfterLoad[] = "ShowSuccessAfterLoad";

// Tamper-resistant store: integers.
inline constexpr char PerfectStreakAchiev[] = "PerfectStreakAchiev";
inline constexpr char MaxGiftsStreak[] = "MaxGiftsStreak";
inline constexpr char UpgradeMultiplier[] = "UpgradeMultiplier";
inline constexpr char LastLeaderboardTabOpened[] = "LastLeaderboardTabOpened";
inline constexpr char ClanChallengeIndex[] = "ClanChallengeIndex";
inline constexpr char GemsSource[] = "GemsSource";
inline constexpr char GemsSink[] = "GemsSink";

// Tamper-resistant store: doubles.
inline constexpr char LastPrestigeSended[] = "LastPrestigeSended";
inline constexpr char LastTimeDelta[] = "LastTimeDelta";

// Tamper-resistant store: UTC dates as round-trip texts.
inline constexpr char FirstStartTime[] = "FirstStartTime";
inline constexpr char LastDailyMiss[] = "LastDailyMiss";
inline constexpr char WorkerWonderUseTime[] = "WorkerWonderUseTime";
inline constexpr char LastTowerAdView[] = "LastTowerAdView";
inline constexpr char LastRatePopupView[] = "LastRatePopupView";
inline constexpr char X2TweenDelayed[] = "X2TweenDelayed";
inline constexpr char ClickBonusNextSpawnTime[] = "ClickBonusNextSpawnTime";
inline constexpr char LastGeoRequestTime[] = "LastGeoRequestTime";

// Tamper-resistant store: dates kept through `TimeHelper::SetDate`.
inline constexpr char LastTipShow[] = "LastTipShow_v2";
inline constexpr char ChallengeDontWaitUse[] = "ChallengeDontWaitUse";
inline constexpr char MaxIncomeDate[] = "MaxIncomeDate_v2";

// Reserved: nothing is stored under these.
inline constexpr char GiftsStreak[] = "GiftsAchiev";
inline constexpr char CloudSave[] = "CloudSave";

/// Tamper-resistant float: the crowns that the city's prestige panel showed last.
std::string CrownsByLocation(std::string_view city);
/// Plain integer: 1 once the avatar has been seen.
std::string AvatarSeen(std::string_view avatarSystemName);
/// Tamper-resistant integer: one more than the wonder's worker uses on that UTC day.
std::string WorkerWonderBuys(std::string_view wonderName, DateTime day);
/// Tamper-resistant integers: the month's best height that the leaderboard has, and that the player has reached.
std::string MaxSendedTowerTop(std::string_view city, DateTime month);
std::string MaxReachedTowerTop(std::string_view city, DateTime month);
/// Plain text: a clan member's cached profile.
std::string ClanUserData(std::string_view clanId, std::string_view userId);
/// Plain text: the ids of the chat messages already seen.
std::string OldChatMessagesIds(std::string_view clanId);

}  // namespace Crownspire::Utils::PrefNames
