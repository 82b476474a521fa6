#pragma once

#include <optional>

#include "services/ads/ad_sdk.h"
#include "services/ads/callback_thread.h"

namespace Crownspire::Services {

/// Draws the placeholder ads. The game supplies it, as the services can't draw.
class AdDisplay {
 public:
  virtual ~AdDisplay() = default;

  virtual void ShowBanner(AdSize size, AdPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual float BannerHeightInPixels(AdSize size) const = 0;
  /// Covers the game until the player closes the ad, then tells whether it had run to its end.
  virtual void ShowFullScreen(bool rewarded, std::function<void(bool watched)> onClosed) = 0;
};

/// Stands in for an ad network where there is none. It fetches nothing, but calls back as a real one does: from
/// another thread, and for a video in the order opened, rewarded, closed.
class PlaceholderAdSdk final : public AdSdk {
 public:
  explicit PlaceholderAdSdk(std::unique_ptr<AdDisplay> display);
  ~PlaceholderAdSdk() override;

  void Initialize(const std::string& appId) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                           AdCallbacks callbacks) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) override;
  RewardedVideo& Video() override;

  /// Makes every load fail with this message, until it is set to none.
  void SetLoadFailure(std::optional<std::string> message) { loadFailure_ = std::move(message); }
  const AdRequest& LastRequest() const { return lastRequest_; }

 private:
  class Banner;
  class Interstitial;
  class SharedVideo;
  using Audience = std::vector<AdCallbacks>;

  void Load(const AdRequest& request, const Audience& audience);
  /// The audience is asked for anew at each step, since it may change while the ad is on screen.
  void Play(bool rewarded, std::function<Audience()> audience);
  template <class Callback, class... Args>
  void Report(const Audience& audience, Callback AdCallbacks::*callback, Args... args);

  std::unique_ptr<AdDisplay> display_;
  std::unique_ptr<RewardedVideo> video_;
  std::optional<std::string> loadFailure_;
  AdRequest lastRequest_;
  bool initialized_ = false;
  CallbackThread thread_;
};

}  // namespace Crownspire::Services
