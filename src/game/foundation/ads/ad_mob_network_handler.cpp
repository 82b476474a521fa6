/*
 * Carries out the base class's load, show and hide requests through the ad library, and turns the
 * library's answers into notices that move the base's state. The banner and the interstitial are
 * objects owned here, while the video belongs to the library and is only subscribed to. An answer
 * is first queued for the main thread by `OnMainThread`, then reaches `Notify`. Full-screen
 * methods do no checks of their own: they rely on the base having checked the state.
 */
#include "game/foundation/ads/ad_mob_network_handler.h"

#include "base/log.h"
#include "game/foundation/invoke_on_main_thread.h"

namespace Crownspire::Ads {
namespace {

/// A callback for any thread, which has `work` run on the main one unless its owner is gone by then.
template <class Work>
auto OnMainThread(const Tracked* owner, Work work) {
  // The owner's life is tested when the queued work runs, not when the callback arrives, because
  // the handler may be destroyed in between. The arguments are copied, since what the library
  // passes by reference may be gone by then.
  return [life = owner->Life(), work](auto... arguments) {
    Utils::InvokeOnMainThread::Action([life, work, arguments...] {
      if (!life.Ended()) work(arguments...);
    });
  };
}

Services::AdPosition ToSdkPosition(BannerPosition position) {
  using enum Services::AdPosition;
  // The position is used as an index, so the order here must follow `BannerPosition`: the value 3
  // gives `Bottom`. A new position needs an entry at its own index.
  constexpr Services::AdPosition Positions[] = {Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight};
  return Positions[static_cast<int>(position)];
}

}  // namespace

AdMobNetworkHandler::~AdMobNetworkHandler() {
  // The video outlives a restart; a handler that stayed subscribed would have it pay twice.
  sdk_.Video().Unsubscribe(this);
}

void AdMobNetworkHandler::DestroyLoadedInterstitialAd() {
  // An ad that is loading or on screen is left alone. The state has to go back to None together
  // with the object, or the base would refuse the next load.
  if (State(AdFormat::Interstitial) != AdState::Loaded) return;
  interstitialAd_.reset();
  ResetState(AdFormat::Interstitial);
}

void AdMobNetworkHandler::DoInitialize() {
  Log::Info("Initializing AdMob, App Id: {}", config_.AppId);
  sdk_.Initialize(config_.AppId);
  Utils::InvokeOnMainThread::CreateInstance();
  if (IsEnabled(AdFormat::Banner)) {
    Log::Info("Banner ads enabled, Unit Id: {}", config_.BannerPlacementId);
    // Set before the base starts its preloads, so that `BannerAdLoaded` finds the wish in place.
    showBannerAd_ = config_.ShowBannerOnStart;
  }
  if (IsEnabled(AdFormat::Interstitial)) {
    Log::Info("Interstitial ads enabled, Unit Id: {}", config_.InterstitialPlacementId);
  }
  if (IsEnabled(AdFormat::Reward)) {
    Log::Info("Reward ads enabled, Unit Id: {}", config_.RewardPlacementId);
    sdk_.Video().Subscribe(this, FullScreenCallbacks(AdFormat::Reward));
  }
}

void AdMobNetworkHandler::DoLoadBannerAd() {
  // The base lets banner loads through in any state, so a second load is stopped here.
  if (State(AdFormat::Banner) != AdState::None) return;
  Notify(AdFormat::Banner, AdNotice::Loading);
  bannerView_ = CreateBannerView(
      {.OnLoaded = OnMainThread(this, [this] { BannerAdLoaded(); }),
       .OnFailedToLoad = OnMainThread(this, [this](const std::string& message) { BannerAdFailedToLoad(message); })});
  bannerView_->Load(CreateAdRequest());
  // The view stays hidden while it loads; only `DoShowBannerAd` brings it up.
  bannerView_->Hide();
}

void AdMobNetworkHandler::DoShowBannerAd() {
  // The wish is noted before the state is looked at, so it also holds for a banner that is still
  // loading.
  showBannerAd_ = true;
  const AdState state = State(AdFormat::Banner);
  if (state == AdState::Loaded) {
    bannerView_->Show();
    Notify(AdFormat::Banner, AdNotice::Shown);
  } else if (state == AdState::None) {
    DoLoadBannerAd();
  } else {
    Log::Info("DoShowBannerAd: Nothing will happen because BannerAdState is: {}", Enums::Name(state));
  }
}

void AdMobNetworkHandler::DoHideBannerAd() {
  // Clearing the wish matters even when nothing is on screen: a banner that is still loading will
  // then arrive and stay hidden.
  showBannerAd_ = false;
  const AdState state = State(AdFormat::Banner);
  if (state == AdState::Shown) {
    bannerView_->Hide();
    Notify(AdFormat::Banner, AdNotice::Hidden);
  } else {
    Log::Info("DoHideBannerAd: Nothing will happen because BannerAdState is: {}", Enums::Name(state));
  }
}

void AdMobNetworkHandler::DoLoadInterstitialAd() {
  // The object is kept from one load to the next, so its callbacks are given only when it is
  // created.
  if (!interstitialAd_) {
    interstitialAd_ =
        sdk_.CreateInterstitial(config_.InterstitialPlacementId, FullScreenCallbacks(AdFormat::Interstitial));
  }
  Notify(AdFormat::Interstitial, AdNotice::Loading);
  interstitialAd_->Load(CreateAdRequest());
}

void AdMobNetworkHandler::DoShowInterstitialAd() {
  Notify(AdFormat::Interstitial, AdNotice::Showing);
  // The pointer is set here, because the base only comes this far when the state is Loaded.
  interstitialAd_->Show();
}

void AdMobNetworkHandler::DoLoadRewardAd() {
  Notify(AdFormat::Reward, AdNotice::Loading);
  sdk_.Video().Load(CreateAdRequest(), config_.RewardPlacementId);
}

void AdMobNetworkHandler::DoShowRewardAd() {
  Notify(AdFormat::Reward, AdNotice::Showing);
  sdk_.Video().Show();
}

float AdMobNetworkHandler::DoGetBannerHeightInPixels() {
  // Zero means not measured yet. Without a banner a temporary view is created, measured and
  // dropped at once; it has no callbacks, so it changes no state.
  if (bannerHeight_ == 0) {
    bannerHeight_ = bannerView_ ? bannerView_->HeightInPixels() : CreateBannerView({})->HeightInPixels();
  }
  return bannerHeight_;
}

Services::AdRequest AdMobNetworkHandler::CreateAdRequest() const {
  Services::AdRequest request{.TestDevices = config_.DeviceTestIds, .ChildDirected = config_.IsChildDirected};
  if (ConsentStatus() == Legal::ConsentType::NonPersonalized) request.Extras["npa"] = "1";
  return request;
}

std::unique_ptr<Services::BannerView> AdMobNetworkHandler::CreateBannerView(Services::AdCallbacks callbacks) const {
  // The library numbers the sizes as the game does, but not the positions.
  return sdk_.CreateBanner(config_.BannerPlacementId, static_cast<Services::AdSize>(config_.BannerSize),
                           ToSdkPosition(config_.BannerPosition), std::move(callbacks));
}

Services::AdCallbacks AdMobNetworkHandler::FullScreenCallbacks(AdFormat format) {
  const auto loaded = [this, format] { Notify(format, AdNotice::Loaded); };
  const auto failed = [this, format](const std::string& message) { NotifyFailedToLoad(format, message); };
  const auto opening = [this, format] { Notify(format, AdNotice::Shown); };
  const auto rewarded = [this](const std::string& type, double amount) { NotifyRewardAdGranted(type, amount); };
  // Closed has to be notified first: it puts the state back to None, and the base refuses to load
  // a full-screen ad in any other state.
  const auto closed = [this, format] {
    Notify(format, AdNotice::Closed);
    PreLoad(format);
  };
  return {OnMainThread(this, loaded), OnMainThread(this, failed), OnMainThread(this, opening),
          OnMainThread(this, rewarded), OnMainThread(this, closed)};
}

void AdMobNetworkHandler::BannerAdLoaded() {
  // The view may have been dropped while this call waited in the queue.
  if (!bannerView_) return;
  Notify(AdFormat::Banner, AdNotice::Loaded);
  if (showBannerAd_ && PreLoads(AdFormat::Banner)) Show(AdFormat::Banner);
}

void AdMobNetworkHandler::BannerAdFailedToLoad(const std::string& message) {
  // A banner on screen can still report a failed load, so listeners first hear that it has gone.
  // The view is dropped before the failure is announced, so a listener that loads again at once
  // gets a new view that nothing here then destroys.
  if (State(AdFormat::Banner) == AdState::Shown) Notify(AdFormat::Banner, AdNotice::Hidden);
  bannerView_.reset();
  NotifyFailedToLoad(AdFormat::Banner, message);
}

}  // namespace Crownspire::Ads
