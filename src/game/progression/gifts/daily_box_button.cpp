/*
 * Shakes the gift box until it is tapped, then hands over to the popup with the gift. OnEnable
 * starts an endless tween, which OnDisable has to kill because it moves box_ through this
 * component.
 */
#include "game/progression/gifts/daily_box_button.h"

#include <cmath>
#include <numbers>

#include "engine/kit/kit.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {
namespace {

constexpr Vec2 AnimationForce{20, 20};
constexpr float AnimationTime = 1;
constexpr float HalfSwings = 10;

void PlayShakeSound() {
  Sound::SoundSystem::Instance()->PlayShakeSound();
}

}  // namespace

void DailyBoxButton::Layout(Node root) {
  using namespace Kit;
  const Node box = Pressable(Showcase(Icon("icons/gift", 440).Bind(box_), 800).Name("GiftBox"));
  root.Stretch()
      .Column({box.OnClick([this] { ShowGift(); }), Label("GiftsScreen/open_box", Styles::Display)})
      .Justify(Align::Center)
      .AlignItems(Align::Center)
      .Fill(Colors::Dim.WithAlpha(0.95f))
      .Hidden();
}

void DailyBoxButton::OnEnable() {
  clicked_ = false;
  const auto shake = [this](float progress) {
    // Ten half swings that die away. At a progress of 0.05 the sine is 1 and the swing 0.95, an
    // offset of (19, 19). At 1 the swing is 0, so the next loop starts without a jump.
    const float swing = std::sin(progress * HalfSwings * std::numbers::pi_v<float>) * (1 - progress);
    box_->Transform().Position = AnimationForce * swing;
  };
  tween_ = Tween::Float(*this, 0, 1, AnimationTime, shake).SetEase(Ease::InOutCubic).SetLoops(-1);
  tween_.OnStart(PlayShakeSound).OnLoop(PlayShakeSound);
}

void DailyBoxButton::OnDisable() {
  tween_.Kill();
  // The tween may stop in mid-swing, which would leave the box off its place.
  box_->Transform().Position = {};
}

void DailyBoxButton::ShowGift() {
  // A second tap before the popup has gone would queue the gift again. OnEnable allows the next
  // tap.
  if (std::exchange(clicked_, true)) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  // Queued before the current popup is hidden, so that it is there to follow.
  MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::GiftSuccess);
  MainUiSystem::Instance()->HideCurrentPopup();
}

}  // namespace Crownspire::UI
