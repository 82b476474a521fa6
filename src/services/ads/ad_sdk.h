#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Crownspire::Services {

enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdRequest {
  std::vector<std::string> TestDevices;
  std::map<std::string, std::string> Extras;
  bool ChildDirected = false;
};

/// What an ad reports. These are called on the SDK's own thread, and any of them may be left empty.
struct AdCallbacks {
  std::function<void()> OnLoaded;
  std::function<void(const std::string& message)> OnFailedToLoad;
  std::function<void()> OnOpening;
  std::function<void(const std::string& type, double amount)> OnRewarded;
  std::function<void()> OnClosed;
};

/// A strip over the game. Destroying it takes it off the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual float HeightInPixels() const = 0;
};

/// An ad that covers the game. Each load is good for one showing.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
};

/// The app's one rewarded video. It outlives its subscribers, and reports to all of them.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void Subscribe(const void* subscriber, AdCallbacks callbacks) = 0;
  virtual void Unsubscribe(const void* subscriber) = 0;
  virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
  virtual void Show() = 0;
};

/// What the game needs of an ad network's library. It is called on the main thread, and outlives the ads it makes.
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                                   AdCallbacks callbacks) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) = 0;
  virtual RewardedVideo& Video() = 0;
};

}  // namespace Crownspire::Services
