/*
 * Answers loads at once and leaves showing to the display. Interstitials and the shared video go
 * through the SDK's Load and Play, banners through Load and the display itself. Callbacks go out
 * through Report, which posts them to the one callback thread and so keeps their order. The ads
 * hold a plain reference to the SDK, so they must be gone before it is.
 */
#include "services/ads/placeholder_ad_sdk.h"

#include <utility>

namespace Crownspire::Services {

class PlaceholderAdSdk::Banner final : public BannerView {
 public:
  Banner(PlaceholderAdSdk& sdk, AdSize size, AdPosition position, AdCallbacks callbacks)
      : sdk_(sdk), size_(size), position_(position), callbacks_(std::move(callbacks)) {}
  ~Banner() override { Hide(); }

  void Load(const AdRequest& request) override { sdk_.Load(request, {callbacks_}); }
  void Show() override {
    // The exchange lets a change through only once: of Show, Show, Hide, Hide, the display hears
    // one ShowBanner and one HideBanner.
    if (!std::exchange(shown_, true)) sdk_.display_->ShowBanner(size_, position_);
  }
  void Hide() override {
    if (std::exchange(shown_, false)) sdk_.display_->HideBanner();
  }
  float HeightInPixels() const override { return sdk_.display_->BannerHeightInPixels(size_); }

 private:
  PlaceholderAdSdk& sdk_;
  AdSize size_;
  AdPosition position_;
  AdCallbacks callbacks_;
  bool shown_ = false;
};

class PlaceholderAdSdk::Interstitial final : public InterstitialAd {
 public:
  Interstitial(PlaceholderAdSdk& sdk, AdCallbacks callbacks) : sdk_(sdk), audience_{std::move(callbacks)} {}

  void Load(const AdRequest& request) override { sdk_.Load(request, audience_); }
  void Show() override {
    // The lambda owns a copy of the callbacks, so the close is still reported when the ad is
    // destroyed while on screen.
    sdk_.Play(false, [audience = audience_] { return audience; });
  }

 private:
  PlaceholderAdSdk& sdk_;
  Audience audience_;
};

class PlaceholderAdSdk::SharedVideo final : public RewardedVideo {
 public:
  explicit SharedVideo(PlaceholderAdSdk& sdk) : sdk_(sdk) {}

  void Subscribe(const void* subscriber, AdCallbacks callbacks) override {
    // Nothing checks for duplicates: a subscriber entered twice hears each callback twice, and
    // Unsubscribe removes both entries.
    subscribers_.emplace_back(subscriber, std::move(callbacks));
  }
  void Unsubscribe(const void* subscriber) override {
    std::erase_if(subscribers_, [subscriber](const auto& entry) { return entry.first == subscriber; });
  }
  void Load(const AdRequest& request, const std::string&) override { sdk_.Load(request, Subscribed()); }
  void Show() override {
    // Whoever unsubscribes during the video hears neither reward nor close, while a late
    // subscriber does hear the close.
    sdk_.Play(true, [this] { return Subscribed(); });
  }

 private:
  Audience Subscribed() const {
    Audience audience;
    for (const auto& entry : subscribers_) audience.push_back(entry.second);
    return audience;
  }

  PlaceholderAdSdk& sdk_;
  std::vector<std::pair<const void*, AdCallbacks>> subscribers_;
};

// The video only stores the reference, so it doesn't matter that later members of the SDK aren't
// built yet.
PlaceholderAdSdk::PlaceholderAdSdk(std::unique_ptr<AdDisplay> display)
    : display_(std::move(display)), video_(std::make_unique<SharedVideo>(*this)) {}

// Members die in reverse order, so the thread goes first and runs what is still queued while the
// display and the video exist.
PlaceholderAdSdk::~PlaceholderAdSdk() = default;

void PlaceholderAdSdk::Initialize(const std::string&) {
  initialized_ = true;
}

std::unique_ptr<BannerView> PlaceholderAdSdk::CreateBanner(const std::string&, AdSize size, AdPosition position,
                                                           AdCallbacks callbacks) {
  return std::make_unique<Banner>(*this, size, position, std::move(callbacks));
}

std::unique_ptr<InterstitialAd> PlaceholderAdSdk::CreateInterstitial(const std::string&, AdCallbacks callbacks) {
  return std::make_unique<Interstitial>(*this, std::move(callbacks));
}

RewardedVideo& PlaceholderAdSdk::Video() {
  return *video_;
}

template <class Callback, class... Args>
void PlaceholderAdSdk::Report(const Audience& audience, Callback AdCallbacks::*callback, Args... args) {
  for (const AdCallbacks& callbacks : audience) {
    // An empty callback is skipped, as calling it would throw. The callback and its arguments are
    // copied, so the posted call doesn't depend on the audience.
    if (callbacks.*callback) thread_.Post([call = callbacks.*callback, args...] { call(args...); });
  }
}

void PlaceholderAdSdk::Load(const AdRequest& request, const Audience& audience) {
  lastRequest_ = request;
  // A message from SetLoadFailure wins even before Initialize; the fallback text is for a missing
  // start alone.
  if (initialized_ && !loadFailure_) {
    Report(audience, &AdCallbacks::OnLoaded);
  } else {
    Report(audience, &AdCallbacks::OnFailedToLoad, loadFailure_.value_or("The ad library has not been started"));
  }
}

void PlaceholderAdSdk::Play(bool rewarded, std::function<Audience()> audience) {
  Report(audience(), &AdCallbacks::OnOpening);
  display_->ShowFullScreen(rewarded, [this, rewarded, audience](bool watched) {
    // The reward is posted ahead of the close. A video left early, or an interstitial, gets the
    // close alone.
    if (rewarded && watched) Report(audience(), &AdCallbacks::OnRewarded, std::string("reward"), 1.0);
    Report(audience(), &AdCallbacks::OnClosed);
  });
}

}  // namespace Crownspire::Services
