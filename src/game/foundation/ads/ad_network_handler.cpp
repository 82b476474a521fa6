/*
 * Keeps one state for each ad format and passes a request to the network only when it is allowed.
 * Requests come in through `Load`, `Show` and `HideBannerAd`, and go on to the `Do...` methods of
 * the derived class. The answers come back through `Notify`, which moves the state and then tells
 * the listeners. Until `Initialize` has run, requests are refused, so formats and consent need to
 * be set before it to count for the first loads.
 */
#include "game/foundation/ads/ad_network_handler.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"

namespace Crownspire::Ads {
namespace {

// A hidden banner is still in memory, so it counts as Loaded and can be shown without a new load.
// A failure and a close both end in None, from which a full-screen ad can be loaded again.
AdState StateAfter(AdNotice notice) {
  switch (notice) {
    case AdNotice::Loading: return AdState::Loading;
    case AdNotice::Loaded:
    case AdNotice::Hidden: return AdState::Loaded;
    case AdNotice::Showing: return AdState::Showing;
    case AdNotice::Shown: return AdState::Shown;
    default: return AdState::None;
  }
}

std::string LowerName(AdFormat format) {
  return Strings::ToLower(FormatName(format));
}

// Called only when the state isn't Loaded, so the default case stands for Wait. For None it
// announces the load that `ShowFullScreen` starts right after.
std::string WhyNotShown(AdFormat format, AdState state) {
  const std::string nothingLoaded =
      fmt::format("will not show because there is no loaded {} ad to show", LowerName(format));
  switch (state) {
    case AdState::None: return nothingLoaded + ", loading one now";
    case AdState::Loading:
      return fmt::format("{}, the {} ad is currently being loaded", nothingLoaded, LowerName(format));
    case AdState::Showing: return "is about to show";
    case AdState::Shown: return "is already showing";
    default: return "will not show because the AdState is set to Wait";
  }
}

}  // namespace

Enums::MemberList MembersOf(AdState) {
  using enum AdState;
  static constexpr Enums::Member Members[] = {{None, "None"},       {Loading, "Loading"}, {Loaded, "Loaded"},
                                              {Showing, "Showing"}, {Shown, "Shown"},     {Wait, "Wait"}};
  return Members;
}

std::string FormatName(AdFormat format) {
  return format == AdFormat::Banner ? "Banner" : format == AdFormat::Interstitial ? "Interstitial" : "Reward";
}

void AdNetworkHandler::Initialize() {
  if (isInitialized_) return;
  DoInitialize();
  // Set after the library has started but before the preloads, since `CanServe` refuses them while
  // it is false.
  isInitialized_ = true;
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Reward}) {
    if (IsEnabled(format)) PreLoad(format);
  }
}

void AdNetworkHandler::SetConsentStatus(Legal::ConsentType consentStatus) {
  // The new status is stored in any case. The derived class hears of it only if it differs from
  // the old one and the network is already running.
  if (std::exchange(consentStatus_, consentStatus) != consentStatus && isInitialized_) ConsentStatusUpdated();
}

// True means that the request was passed on, not that an ad is there. Only full-screen formats
// must be in None; for a banner the derived class decides.
bool AdNetworkHandler::Load(AdFormat format) {
  const bool isBanner = format == AdFormat::Banner;
  if (!CanServe(format, isBanner ? "show" : "pre-load")) return false;
  if (!isBanner && State(format) != AdState::None) {
    Log::Info("{} ad will not be pre-loaded because the AdState is not None, AdState: {}", FormatName(format),
              Enums::Name(State(format)));
    return false;
  }
  DoLoad(format);
  return true;
}

void AdNetworkHandler::PreLoad(AdFormat format) {
  if (PreLoads(format)) Load(format);
}

bool AdNetworkHandler::Show(AdFormat format) {
  if (!CanServe(format, "show")) return false;
  // A full-screen ad must be loaded to be shown, but a banner request is passed on in any state
  // and counts as accepted.
  if (format != AdFormat::Banner) return ShowFullScreen(format);
  DoShowBannerAd();
  return true;
}

void AdNetworkHandler::HideBannerAd() {
  if (CanServe(AdFormat::Banner, "show/hide")) DoHideBannerAd();
}

void AdNetworkHandler::Notify(AdFormat format, AdNotice notice) {
  // The video is shared, so the one that closed may not be the one that this handler is loading.
  const bool strayClose = format == AdFormat::Reward && notice == AdNotice::Closed && !IsOnScreen(format);
  // If a close arrives while this handler's video is Loading, the state stays Loading, so no
  // second load can start beside the first. Listeners are still told. The state changes before
  // they are, so a listener may ask for the next load at once.
  if (!strayClose) Slot(format).State = StateAfter(notice);
  OnAdNotice.Emit(format, notice);
}

void AdNetworkHandler::NotifyFailedToLoad(AdFormat format, const std::string& error) {
  // A failed interstitial isn't logged as an error, but its notice goes out like the others.
  if (format != AdFormat::Interstitial) {
    Log::Error("{} Ad failed to load{}{}", FormatName(format), error.empty() ? "" : ", error: ", error);
  }
  Notify(format, AdNotice::FailedToLoad);
}

void AdNetworkHandler::NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount) {
  Log::Info("Reward Ad reward granted, rewardId: {}, rewardAmount: {}", rewardId, rewardAmount);
  OnRewardAdGranted.Emit(rewardId, rewardAmount);
}

bool AdNetworkHandler::IsOnScreen(AdFormat format) const {
  return State(format) == AdState::Showing || State(format) == AdState::Shown;
}

// The refusal is logged with its reason, such as "Cannot pre-load reward ad, network handler has
// not been initialized".
bool AdNetworkHandler::CanServe(AdFormat format, std::string_view verb) {
  if (isInitialized_ && IsEnabled(format)) return true;
  const std::string name = LowerName(format);
  const std::string reason = isInitialized_ ? name + " ads have not been selected for this ad network"
                                            : "network handler has not been initialized";
  Log::Error("Cannot {} {}{}, {}", verb, name, format == AdFormat::Banner ? "" : " ad", reason);
  return false;
}

void AdNetworkHandler::DoLoad(AdFormat format) {
  if (format == AdFormat::Banner) DoLoadBannerAd();
  if (format == AdFormat::Interstitial) DoLoadInterstitialAd();
  if (format == AdFormat::Reward) DoLoadRewardAd();
}

bool AdNetworkHandler::ShowFullScreen(AdFormat format) {
  const AdFormat other = format == AdFormat::Reward ? AdFormat::Interstitial : AdFormat::Reward;
  // `Showing` counts as on screen too, so the two full-screen formats can't both be requested
  // before the first has opened.
  if (IsOnScreen(other)) {
    Log::Info("{} ad will not show because the {} ad is showing", FormatName(format), LowerName(other));
    return false;
  }
  if (State(format) != AdState::Loaded) {
    Log::Info("{} ad {}", FormatName(format), WhyNotShown(format, State(format)));
    // This load starts even if preloading is off. The answer is still false: the ad isn't shown
    // when it arrives, and the caller has to ask again.
    if (State(format) == AdState::None) DoLoad(format);
    return false;
  }
  if (format == AdFormat::Reward) {
    DoShowRewardAd();
  } else {
    DoShowInterstitialAd();
  }
  return true;
}

}  // namespace Crownspire::Ads
