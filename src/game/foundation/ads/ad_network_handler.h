#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "game/foundation/ads/mobile_ads_settings.h"
#include "game/foundation/legal/consent.h"

namespace Crownspire::Ads {

enum class AdFormat { Banner, Interstitial, Reward };

/// `Showing` lasts from the request to show until the network has opened the ad, `Shown` from then until it closes.
enum class AdState { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };
Enums::MemberList MembersOf(AdState);

/// What can happen to an ad. Only a banner is hidden; only the other formats are showing or closed.
enum class AdNotice { Loading, Loaded, FailedToLoad, Showing, Shown, Hidden, Closed };

/// One ad network, as the manager sees it: it keeps each format's state and refuses what that state doesn't allow.
class AdNetworkHandler : public Tracked {
 public:
  virtual ~AdNetworkHandler() = default;

  Signal<AdFormat, AdNotice> OnAdNotice;
  Signal<const std::string&, double> OnRewardAdGranted;

  /// Makes this network serve the format. Call it before `Initialize`.
  void Enable(AdFormat format) { Slot(format).Enabled = true; }
  /// A format is loaded at the start and after each showing, unless this is switched off.
  void SetPreLoad(AdFormat format, bool preLoad) { Slot(format).PreLoads = preLoad; }
  void Initialize();
  void SetConsentStatus(Legal::ConsentType consentStatus);
  AdState State(AdFormat format) const { return slots_[static_cast<int>(format)].State; }

  /// These tell whether the request went through; a refusal is logged.
  bool Load(AdFormat format);
  bool Show(AdFormat format);
  void HideBannerAd();

  float GetBannerHeightInPixels() { return isInitialized_ ? DoGetBannerHeightInPixels() : 0; }
  BannerPosition GetBannerPosition() const { return DoGetBannerPosition(); }

 protected:
  /// Starts the network's library. The enabled formats are loaded right after.
  virtual void DoInitialize() = 0;
  virtual void DoLoadBannerAd() = 0;
  virtual void DoShowBannerAd() = 0;
  virtual void DoHideBannerAd() = 0;
  virtual void DoLoadInterstitialAd() = 0;
  virtual void DoShowInterstitialAd() = 0;
  virtual void DoLoadRewardAd() = 0;
  virtual void DoShowRewardAd() = 0;
  virtual void ConsentStatusUpdated() = 0;
  virtual float DoGetBannerHeightInPixels() = 0;
  virtual BannerPosition DoGetBannerPosition() const = 0;

  bool IsEnabled(AdFormat format) { return Slot(format).Enabled; }
  bool PreLoads(AdFormat format) { return Slot(format).PreLoads; }
  void PreLoad(AdFormat format);
  /// For an ad that was dropped unseen; nobody is told.
  void ResetState(AdFormat format) { Slot(format).State = AdState::None; }
  Legal::ConsentType ConsentStatus() const { return consentStatus_; }

  /// Moves the format to the state that follows from the notice, and passes the notice on.
  void Notify(AdFormat format, AdNotice notice);
  void NotifyFailedToLoad(AdFormat format, const std::string& error);
  void NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount);

 private:
  struct FormatSlot {
    bool Enabled = false;
    bool PreLoads = true;
    AdState State = AdState::None;
  };

  FormatSlot& Slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
  bool IsOnScreen(AdFormat format) const;
  bool CanServe(AdFormat format, std::string_view verb);
  void DoLoad(AdFormat format);
  bool ShowFullScreen(AdFormat format);

  FormatSlot slots_[3];
  bool isInitialized_ = false;
  Legal::ConsentType consentStatus_ = Legal::ConsentType::Unknown;
};

/// "Banner", "Interstitial" or "Reward".
std::string FormatName(AdFormat format);

}  // namespace Crownspire::Ads
