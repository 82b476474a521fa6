/*
 * Draws one button whose text and click both depend on whether a video is available.
 */
#include "game/foundation/ads/ad_test_screen.h"

#include "engine/kit/kit.h"
#include "game/foundation/ads/mobile_ads_manager.h"

namespace Crownspire::Ads {

void AdTestScreen::Layout(Node root) {
  const Node label = Kit::Value(Styles::ButtonSmall).Bind(videoBtnText_);
  root.Column({Kit::PushButton("TestVideo", Colors::Violet, {label}).OnClick([this] { ShowVideo(); })});
}

void AdTestScreen::ShowVideo() {
  const Ref<MobileAdsManager> ads = MobileAdsManager::Instance();
  // Asked anew at the click, since the text may lag behind.
  if (ads->VideoAvailable()) {
    ads->ShowRewardAd(Enums::VideoAdSources::Testing);
  } else {
    ads->LoadRewardAd();
  }
}

void AdTestScreen::Update() {
  const bool loaded = MobileAdsManager::Instance()->VideoAvailable();
  // Set on each update, so the text follows loads that finish by themselves.
  videoBtnText_->SetText(loaded ? "Показать видеорекламу" : "Запросить видеорекламу");
}

}  // namespace Crownspire::Ads
