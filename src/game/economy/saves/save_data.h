#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace Crownspire {
class Json;
}

/// The records of a save. They are plain values, so a copy is a snapshot. Dates are texts: see `DateText`.
namespace Crownspire::Saves {

/// The version of the save's format that this game writes. Every save says which version wrote it: the binary file in
/// its signature, the JSON form in its member "FormatVersion". A save without one is of version 1.
inline constexpr int CurrentFormatVersion = 1;

/// A save written by a newer version of the game. It is neither damaged nor this game's to read: it is kept as it is.
class NewerSaveError : public std::runtime_error {
 public:
  explicit NewerSaveError(int version);
  int Version;
};

/// The round-trip text of a date, as the records hold it.
std::string DateText(DateTime date);
/// The date in a record's text; an empty or damaged text is no date.
std::optional<DateTime> ReadDate(std::string_view text);

struct SerializableVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const SerializableVector3&) const = default;
};

struct SimpleBuildingSaveData {
  std::string Name;
  SerializableVector3 Position;

  bool operator==(const SimpleBuildingSaveData&) const = default;
};

struct UserBuildingSaveData : SimpleBuildingSaveData {
  /// 0 means not built yet.
  int Level = 0;
  bool UpgradeInProgress = false;
  int UpgradeLevels = 1;
  std::string UpgradeStartDate;
  std::string UpgradeEndDate;
  bool X2Speed = false;
  double CoinsPool = 0;
  std::string CoinsWaitingStartTime;

  bool operator==(const UserBuildingSaveData&) const = default;
};

struct LocationSaveData {
  std::string Name;
  /// The player's own name for the city, or empty.
  std::string UserDisplayName;
  /// The popup that announces the city has been shown.
  bool PopupSeen = false;
  double Coins = 0;
  double Capital = 0;
  int BestScore = 0;
  std::string TowerBonusEndTime;
  float TowerBonusValue = 1;
  /// Always written empty: decorations come from the city's default record.
  std::vector<SimpleBuildingSaveData> Decorations;
  std::vector<UserBuildingSaveData> UserBuildings;
  /// The taken improvements as pairs of first and last index. A load reads these.
  std::vector<int> ImprovementsRanges;
  /// One flag for each improvement of the city. The running game reads these.
  std::vector<bool> Improvements;

  static LocationSaveData FromJson(const Json& json);
  bool operator==(const LocationSaveData&) const = default;
};

struct AchievementSaveData {
  std::string Name;
  int Level = 0;

  bool operator==(const AchievementSaveData&) const = default;
};

struct WonderSaveData {
  std::string Name;
  /// Cards that are not used yet.
  int Upgrades = 0;

  bool operator==(const WonderSaveData&) const = default;
};

/// The whole state of a game: the same record goes to the file, the preferences and the cloud.
struct OnlineSaveData {
  /// A login credential. Never log it.
  std::string DeviceId;
  std::string FacebookId;
  std::string PlayerDisplayName;
  std::string SelectedAvatar;
  /// When the record was prepared. Only the binary form carries it.
  DateTime UpdatedAt;
  /// The crowns of all cities, for comparing saves. A load derives them from the capitals instead.
  double Prestige = 0;
  int Gems = 0;
  double X2BoosterDurationSeconds = 0;
  std::string X2BoosterUseTime;
  int NextWonderIndex = 0;
  bool FacebookRewardReceived = false;
  /// The current day of the gift calendar.
  int GiftsReceived = 1;
  std::string GiftLastUseTime;
  int GiftsStreak = 0;
  int MaxGiftsStreak = 0;
  int PerfectStreakAchiev = 0;
  int WondersByPrestige = 0;
  /// The first-run tutorials are still to be played.
  bool Tutorials = true;
  std::vector<std::string> TutorialScreens;
  /// The rating prompt may still be shown.
  bool RateGame = true;
  int VideoAdCount = 0;
  int TowerGamesCount = 0;
  int LeaderboardTopResult = 1000;
  int LeaderboardCurrentResult = -1;
  std::vector<LocationSaveData> Locations;
  std::vector<AchievementSaveData> Achievements;
  std::vector<WonderSaveData> Wonders;
  /// The avatars that the player owns.
  std::vector<std::string> Purchases;
  /// The completed quests.
  std::vector<std::string> Quests;
  /// The clock check has switched offline income off for good.
  bool AutocollectOff = false;

  /// The first record of that city, or none.
  LocationSaveData* FindLocation(std::string_view name);
  const LocationSaveData* FindLocation(std::string_view name) const;

  Json ToJson() const;
  /// An absent member keeps its default. A member of the wrong type throws `JsonError`, and a newer format's record
  /// `NewerSaveError`.
  static OnlineSaveData FromJson(const Json& json);

  std::string ToBinary() const;
  /// Throws `std::runtime_error` on bytes that `ToBinary` didn't write, and `NewerSaveError` on a newer signature.
  static OnlineSaveData FromBinary(std::string_view bytes);

  /// The cloud text: the JSON form, packed with LZMA, in base64. It may run on any thread.
  std::string Compress() const;
  /// Throws `std::runtime_error` on damaged text, and `NewerSaveError` on a newer format's record.
  static OnlineSaveData Decompress(std::string_view text);

  bool operator==(const OnlineSaveData&) const = default;
};

/// The flags as pairs of first and last index. The first pair always begins with -1.
std::vector<int> EncodeImprovements(const std::vector<bool>& flags);
/// The `count` flags that the pairs stand for. Indices outside them are ignored.
std::vector<bool> DecodeImprovements(const std::vector<int>& ranges, int count);

}  // namespace Crownspire::Saves
