#pragma once

#include <string>
#include <vector>

#include "game/foundation/enum_names.h"

namespace Crownspire::Ads {

enum class BannerPosition { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };
Enums::MemberList MembersOf(BannerPosition);

enum class BannerSize { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };
Enums::MemberList MembersOf(BannerSize);

enum class ConsentSetting { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };
Enums::MemberList MembersOf(ConsentSetting);

/// The ad network's ids and options for this platform.
struct AdMobConfig {
  std::string AppId;
  /// In the development build these three name sample ads, whatever the asset says.
  std::string BannerPlacementId;
  std::string InterstitialPlacementId;
  std::string RewardPlacementId;
  bool ShowBannerOnStart = false;
  std::vector<std::string> DeviceTestIds;
  Ads::BannerSize BannerSize{};
  Ads::BannerPosition BannerPosition{};
  bool IsChildDirected = false;

  static AdMobConfig FromJson(const Json& json);
};

/// Which network serves each format.
struct PlatformSettings {
  std::string BannerNetworkId;
  std::string InterstitialNetworkId;
  std::string RewardNetworkId;

  static PlatformSettings FromJson(const Json& json);
};

/// Of the asset's blocks for each platform, the game reads the Android ones.
struct MobileAdsSettings {
  static constexpr char DisabledNetworkId[] = "None";
  static constexpr char AdMobNetworkId[] = "AdMob";

  bool AdsEnabled = false;
  /// Only a note: `LegalManager` has the rules.
  Ads::ConsentSetting ConsentSetting{};
  PlatformSettings CurrentPlatformSettings;
  Ads::AdMobConfig AdMobConfig;
  int SecondsBetweenInterstitials = 300;

  static MobileAdsSettings FromJson(const Json& json);
};

}  // namespace Crownspire::Ads
