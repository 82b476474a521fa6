#include "game/foundation/ads/placeholder_ad_display.h"

namespace Crownspire::Ads {

// PENDING(Kit): draw the placeholders
void PlaceholderAdDisplay::ShowBanner(Services::AdSize, Services::AdPosition) {}
void PlaceholderAdDisplay::HideBanner() {}
float PlaceholderAdDisplay::BannerHeightInPixels(Services::AdSize) const {
  return 0;
}
void PlaceholderAdDisplay::ShowFullScreen(bool, std::function<void(bool watched)> onClosed) {
  onClosed(false);
}

}  // namespace Crownspire::Ads
