#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/date_time.h"
#include "game/foundation/ads/ad_network_handler.h"
#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::Ads {

/// The one way to banners, interstitials and rewarded videos. It retries failed loads, spaces interstitials apart and
/// turns what happens to a video into events. Until consent lets it start, every request is silently ignored.
class MobileAdsManager final : public Utils::PersistentSingleton<MobileAdsManager> {
 public:
  bool RetryLoadIfFailed = true;
  /// Seconds.
  float RetryWaitTime = 15;

  Signal<> OnInitialized;
  /// Everything that the networks report, for all three formats.
  Signal<AdFormat, AdNotice> OnAdNotice;
  /// Gets the network's reward type and amount, which the game doesn't use.
  Signal<const std::string&, double> OnRewardAdGranted;

  bool IsInitialized() const { return isInitialized_; }
  bool AreAdsEnabled() const;
  bool AreBannerAdsEnabled() const { return IsFormatEnabled(AdFormat::Banner); }
  bool AreInterstitialAdsEnabled() const { return IsFormatEnabled(AdFormat::Interstitial); }
  bool AreRewardAdsEnabled() const { return IsFormatEnabled(AdFormat::Reward); }

  AdState BannerAdState() const { return StateOf(AdFormat::Banner); }
  AdState InterstitialAdState() const { return StateOf(AdFormat::Interstitial); }
  AdState RewardAdState() const { return StateOf(AdFormat::Reward); }
  bool VideoAvailable() const { return RewardAdState() == AdState::Loaded; }
  /// True only between the request to show an ad and its opening.
  bool IsShowingOverlayedAds() const;
  bool HasPassedEnoughTimeBetweenInterstitials() const;
  bool CanShowInterstitial() const;

  void LoadBannerAd() { Load(AdFormat::Banner); }
  void LoadInterstitialAd() { Load(AdFormat::Interstitial); }
  void LoadRewardAd() { Load(AdFormat::Reward); }

  void ShowBannerAd();
  void HideBannerAd(bool forceHide = false);
  float GetBannerHeightInPixels() const;
  BannerPosition GetBannerPosition() const;

  /// These two tell whether the ad starts showing. The spacing is the caller's to check, with `CanShowInterstitial`.
  bool ShowInterstitialAd(std::function<void()> onFinished = nullptr);
  /// A video watched to its end raises `VideoAdRewardEvent` with what was last given here.
  bool ShowRewardAd(Enums::VideoAdSources adSource, Locations::UserBuilding* buildingSource = nullptr);

  void UpdateConsentStatus(Legal::ConsentType consentStatus);

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroy() override { networkHandlers_.clear(); }

  void InitializeAds();
  void CreateAdNetworkHandlers();
  AdNetworkHandler& CreateAdNetworkHandler(const std::string& networkId);

  bool IsFormatEnabled(AdFormat format) const;
  AdNetworkHandler* HandlerOf(AdFormat format) const;
  /// None before the start and, with a warning, for a format that is switched off.
  AdNetworkHandler* ReadyHandler(AdFormat format, bool force = false) const;
  AdState StateOf(AdFormat format) const;

  void Load(AdFormat format);
  Routine Retry(AdFormat format);
  void OnNotice(AdFormat format, AdNotice notice);
  void RewardAdGranted(const std::string& rewardId, double rewardAmount);

  std::map<std::string, std::unique_ptr<AdNetworkHandler>> networkHandlers_;
  std::map<AdFormat, RoutineHandle> retries_;
  std::function<void()> onInterstitialAdClosedCallback_;
  std::optional<DateTime> interstitialLastShownAt_;
  Enums::VideoAdSources viewingAdSource_{};
  /// The building registry owns it, and a restart destroys the two managers together.
  Locations::UserBuilding* buildingSource_ = nullptr;
  bool isInitialized_ = false;
};

}  // namespace Crownspire::Ads
