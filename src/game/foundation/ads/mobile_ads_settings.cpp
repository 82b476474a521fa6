/*
 * Turns the JSON of the ads asset into the settings structs and holds the name tables for the
 * three enumerations in them. `MobileAdsSettings::FromJson` is the root: it passes the Android
 * block to `PlatformSettings` and the AdMob block to `AdMobConfig`. Each reader supplies a
 * fallback for plain fields, while a misspelt enumeration name is an error raised by
 * `Enums::ValueIn`.
 */
#include "game/foundation/ads/mobile_ads_settings.h"

#include "base/build_info.h"

namespace Crownspire::Ads {

// `Enums::Name` and `Enums::FromJson` find this overload through the namespace of its argument, so
// it has to stay in the enumeration's own namespace.
Enums::MemberList MembersOf(BannerPosition) {
  using enum BannerPosition;
  // Static because the returned span only points at the array and must outlive the call.
  static constexpr Enums::Member Members[] = {
      {Top, "Top"},       {TopLeft, "TopLeft"},       {TopRight, "TopRight"},
      {Bottom, "Bottom"}, {BottomLeft, "BottomLeft"}, {BottomRight, "BottomRight"}};
  return Members;
}

Enums::MemberList MembersOf(BannerSize) {
  using enum BannerSize;
  static constexpr Enums::Member Members[] = {{Banner, "Banner"},
                                              {MediumRectangle, "MediumRectangle"},
                                              {IABBanner, "IABBanner"},
                                              {Leaderboard, "Leaderboard"},
                                              {SmartBanner, "SmartBanner"}};
  return Members;
}

Enums::MemberList MembersOf(ConsentSetting) {
  using enum ConsentSetting;
  static constexpr Enums::Member Members[] = {
      {NotRequired, "NotRequired"}, {RequireOnlyInEEA, "RequireOnlyInEEA"}, {RequireAll, "RequireAll"}};
  return Members;
}

AdMobConfig AdMobConfig::FromJson(const Json& json) {
  // Everything but `isChildDirected` comes from this inner block; that one field sits a level
  // higher, beside it.
  const Json config = json["androidConfig"];
  const auto unit = [&config](std::string_view field, const char* sample) {
    const std::string configured = config[field].Or("");
    return BuildInfo::IsDevelopment() ? sample : configured;
  };
  return {.AppId = config["appId"].Or(""),
          .BannerPlacementId = unit("bannerUnitId", "sample-banner"),
          .InterstitialPlacementId = unit("interstitialUnitId", "sample-interstitial"),
          .RewardPlacementId = unit("rewardUnitId", "sample-video"),
          .ShowBannerOnStart = config["showBannerOnStart"].Or(false),
          .DeviceTestIds = config["deviceTestIds"].AsList<std::string>(),
          .BannerSize = Enums::FromJson(config["bannerSize"], Ads::BannerSize::Banner),
          .BannerPosition = Enums::FromJson(config["bannerPosition"], Ads::BannerPosition::Bottom),
          .IsChildDirected = json["isChildDirected"].Or(false)};
}

PlatformSettings PlatformSettings::FromJson(const Json& json) {
  // A format with no network named gets "None", the id of a disabled network, rather than an empty
  // string.
  const auto network = [&json](std::string_view field) { return json[field].Or(MobileAdsSettings::DisabledNetworkId); };
  return {network("bannerNetworkId"), network("interstitialNetworkId"), network("rewardNetworkId")};
}

MobileAdsSettings MobileAdsSettings::FromJson(const Json& json) {
  MobileAdsSettings settings;
  // The struct's own initial values serve as fallbacks, so the defaults are kept in one place, the
  // header.
  settings.AdsEnabled = json["adsEnabled"].Or(settings.AdsEnabled);
  settings.ConsentSetting = Enums::FromJson(json["consentSetting"], settings.ConsentSetting);
  settings.CurrentPlatformSettings = PlatformSettings::FromJson(json["androidSettings"]);
  settings.AdMobConfig = Ads::AdMobConfig::FromJson(json["adMobConfig"]);
  // This key begins with a capital, unlike its neighbours, and the asset must spell it the same
  // way. Without it the spacing stays at 300 seconds.
  settings.SecondsBetweenInterstitials = json["SecondsBetweenInterstitials"].Or(settings.SecondsBetweenInterstitials);
  return settings;
}

}  // namespace Crownspire::Ads
