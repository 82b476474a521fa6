#pragma once

#include "base/formula.h"

namespace Crownspire::Clans {

/// The tuning of the clans. The server reads its limits from the same asset.
struct ClanSettings {
  /// The crowns that open the feature.
  int MinPrestigeForClans = 25;
  int MaxUsersInClan = 25;
  int ClanCreationGemsPrice = 300;
  /// The gems that skip the wait between two tries at the challenge.
  int DontWaitChallengePrice = 50;
  /// In seconds.
  int TimeBetweenChallengeTries = 60;
  int RandomClansSearchCount = 7;
  int NameMinLenght = 3;
  int NameMaxLength = 32;
  int MottoMinLength = 3;
  int MottoMaxLength = 64;
  /// How many messages the chat opens with, and among how many the unread ones are counted.
  int MessageHistoryLoad = 10;
  int MessageOnScreenLimit = 20;
  int MessageMaxLength = 1000;
  /// The blocks that the members must stack together, by the clan's challenge level.
  Utils::Formula TargetTowerHeight{"50*x"};
  /// The multiplier of all of a member's coins, by the clan's challenge level.
  Utils::Formula ClanModifier{"2*x"};

  int TargetAt(int level) const { return TargetTowerHeight.GetIntValue(static_cast<float>(level)); }
  double BonusAt(int level) const { return ClanModifier.GetDoubleValue(static_cast<float>(level)); }

  static const ClanSettings& Get();
  static ClanSettings FromJson(const Json& json);
};

}  // namespace Crownspire::Clans
