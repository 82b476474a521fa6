#pragma once

#include <string>

#include "base/formula.h"

namespace Crownspire::Utils {

/// The tuning that belongs to no single feature.
struct OtherSettings {
  /// Gems to finish an upgrade at once, by its length in seconds.
  Formula ForceUpgradeCost{"20*x^0.75"};
  /// The crowns at which the x-th free wonder is granted.
  Formula WondersPrestigeLevels{"2*x+1"};
  /// Paid once, for the first login.
  int GemsByFacebookLogin = 100;
  int PrestigeForWondersUnlock = 3;
  /// Crowns from which the player is on the prestige leaderboard.
  int PrestigeForRating = 3;
  int TowerVideoIntervalSec = 300;
  /// Crowns from which the city offers the x2 video.
  int PrestigeForVideoAds = 6;
  int X2VideoBoosterHours = 4;
  int TowerVideoGemsReward = 5;
  /// Up to this gem price a video finishes an upgrade; above it, a video only speeds it up.
  int DontWaitGemsLimit = 5;
  /// The first request for a rating comes after these hours, or at these crowns.
  int FirstTimeRateHours = 5;
  int FirstTimeRatePrestige = 5;
  int RateIntervalHours = 168;
  int DisplayNameMaxLength = 20;
  std::string DefaultDisplayNameTerm;
  std::string DefaultAvatar = "CommonGuy1";
  /// The name of the sprite for a friend who has no picture.
  std::string DefaultFbAvatar;
  /// The game's store pages.
  std::string IosAppUrl;
  std::string AndroidAppUrl;
  /// What one tower game is reckoned to pay and to last, for balancing.
  double CoinsByTowerGame = 1000;
  float AverageTowerGameTimeSec = 15;

  /// In the current language.
  std::string DefaultDisplayName() const;

  /// The asset "OtherSettings".
  static const OtherSettings& Get();
  static OtherSettings FromJson(const Json& json);
};

}  // namespace Crownspire::Utils
