#pragma once

#include "base/ref.h"
#include "services/ads/placeholder_ad_sdk.h"

namespace Crownspire {
class GameObject;
}

namespace Crownspire::Ads {

/// Puts the placeholder ads on canvases of their own, above everything that the game draws.
class PlaceholderAdDisplay final : public Services::AdDisplay {
 public:
  void ShowBanner(Services::AdSize size, Services::AdPosition position) override;
  void HideBanner() override;
  float BannerHeightInPixels(Services::AdSize size) const override;
  void ShowFullScreen(bool rewarded, std::function<void(bool watched)> onClosed) override;

 private:
  Ref<GameObject> banner_;
};

}  // namespace Crownspire::Ads
