#include "game/tower/screens/banner_room.h"

#include "engine/math/rect.h"
#include "engine/render/display.h"
#include "game/foundation/ads/mobile_ads_manager.h"

namespace Crownspire::UI {

float BannerRoom() {
  return Ads::MobileAdsManager::Instance()->GetBannerHeightInPixels() * CanvasSize.Y / Display::PixelSize().Y;
}

}  // namespace Crownspire::UI
