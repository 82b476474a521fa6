/*
 * Builds the banner and the full-screen ads as separate canvas objects that survive scene changes.
 * The banner is kept in `banner_` so that it can be replaced or hidden, while a full-screen ad is
 * left to close itself and report through its callback.
 */
#include "game/foundation/ads/placeholder_ad_display.h"

#include "engine/kit/kit.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "game/foundation/ads/placeholder_ad.h"

namespace Crownspire::Ads {
namespace {

constexpr float CanvasWidth = 1080;
constexpr float CanvasHeight = 1920;

/// The usual sizes of these formats on a phone, in canvas units.
Vec2 SizeOf(Services::AdSize size) {
  // Indexed by the number of the `AdSize` member, so the entries must keep that enumeration's
  // order and cover all of it.
  constexpr Vec2 Sizes[] = {{960, 150}, {900, 750}, {CanvasWidth, 180}, {CanvasWidth, 270}, {CanvasWidth, 150}};
  return Sizes[static_cast<int>(size)];
}

Vec2 AnchorOf(Services::AdPosition position) {
  // The order follows `AdPosition`, not the game's own `BannerPosition`, where `TopLeft` comes
  // second.
  constexpr Vec2 Anchors[] = {At::Top, At::Bottom, At::TopLeft, At::TopRight, At::BottomLeft, At::BottomRight};
  return Anchors[static_cast<int>(position)];
}

GameObject& PutOverGame(Node root) {
  GameObject& object = root.With<Canvas>(Canvas::SystemOrder).InScene();
  object.KeepAcrossScenes();
  return object;
}

}  // namespace

void PlaceholderAdDisplay::ShowBanner(Services::AdSize size, Services::AdPosition position) {
  // Clears the old banner first, since `banner_` can hold only one and the former would be left on
  // screen.
  HideBanner();
  const Node strip =
      Kit::Row({Kit::Icon("icons/video", Sizes::Touch).Tint(Colors::Quiet), Kit::Label("ads.label", Styles::Light)})
          .Name("BannerAd")
          .Justify(Align::Center)
          .Fill(Colors::Ink)
          .Size(SizeOf(size).X, SizeOf(size).Y)
          .Anchor(AnchorOf(position));
  banner_ = &PutOverGame(Node("Banner").Add({strip}));
}

void PlaceholderAdDisplay::HideBanner() {
  if (banner_) banner_->DestroyNow();
}

float PlaceholderAdDisplay::BannerHeightInPixels(Services::AdSize size) const {
  // Scales canvas units to the screen: 150 units on a display 2400 pixels high give 150 * 2400 /
  // 1920 = 187.5.
  return SizeOf(size).Y * Display::PixelSize().Y / CanvasHeight;
}

void PlaceholderAdDisplay::ShowFullScreen(bool rewarded, std::function<void(bool watched)> onClosed) {
  PutOverGame(Make<PlaceholderAd>(rewarded ? "VideoAd" : "InterstitialAd", rewarded, std::move(onClosed)));
}

}  // namespace Crownspire::Ads
