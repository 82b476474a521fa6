#pragma once

#include <memory>

#include "game/foundation/ads/ad_network_handler.h"
#include "services/ads/ad_sdk.h"

namespace Crownspire::Ads {

/// Speaks to the ad library, and brings its callbacks from the library's thread to the main one.
class AdMobNetworkHandler final : public AdNetworkHandler {
 public:
  AdMobNetworkHandler(Services::AdSdk& sdk, const AdMobConfig& config) : sdk_(sdk), config_(config) {}
  ~AdMobNetworkHandler() override;

  /// Drops the interstitial that is waiting to be shown, so that the next load makes a new one.
  void DestroyLoadedInterstitialAd();

 private:
  void DoInitialize() override;
  void DoLoadBannerAd() override;
  void DoShowBannerAd() override;
  void DoHideBannerAd() override;
  void DoLoadInterstitialAd() override;
  void DoShowInterstitialAd() override;
  void DoLoadRewardAd() override;
  void DoShowRewardAd() override;
  /// Each request reads the consent anew, so there is nothing to update.
  void ConsentStatusUpdated() override {}
  float DoGetBannerHeightInPixels() override;
  BannerPosition DoGetBannerPosition() const override { return config_.BannerPosition; }

  Services::AdRequest CreateAdRequest() const;
  std::unique_ptr<Services::BannerView> CreateBannerView(Services::AdCallbacks callbacks) const;
  Services::AdCallbacks FullScreenCallbacks(AdFormat format);
  void BannerAdLoaded();
  void BannerAdFailedToLoad(const std::string& message);

  Services::AdSdk& sdk_;
  const AdMobConfig& config_;
  std::unique_ptr<Services::BannerView> bannerView_;
  std::unique_ptr<Services::InterstitialAd> interstitialAd_;
  /// Whether the game wants the banner to be seen, loaded or not.
  bool showBannerAd_ = false;
  float bannerHeight_ = 0;
};

}  // namespace Crownspire::Ads
