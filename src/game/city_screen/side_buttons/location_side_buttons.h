#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/city_screen/side_buttons/side_slide.h"

namespace Crownspire {
class Text;
}
namespace Crownspire::Events {
struct MenuScreenShowEvent;
}

namespace Crownspire::UI {

/// Decides which buttons stand along the city screen's edges, and slides them in.
class LocationSideButtons : public SceneSingleton<LocationSideButtons> {
 public:
  static constexpr float GiftsDelay = 1.5f;

  void Layout(Node root);

  /// The screen hides these two, and never this component, so that it misses no event.
  Ref<GameObject> LeftColumn, RightColumn;

  void GiftClick();
  static void VideoAdCancelClick();
  static void ShowClansClick();
  void HideClansIcon() { clanChallengeIcon_->SetActive(false); }

 private:
  void OnEnable() override;
  void OnFocus(bool focused) override { needUpdate_ |= focused; }
  void OnPause(bool paused) override { needUpdate_ |= !paused; }
  void Update() override;
  void OnMenuScreenShow(const Events::MenuScreenShowEvent& event);
  void OnVideoAdClosed() { videoAdButton_.Park(); }

  void Reset();
  Routine CheckButtons();
  void CheckWorkers();
  void CheckGift();
  void CheckVideo();
  void CheckClans();

  SideSlide dailyGiftButton_;
  SideSlide workersButton_;
  SideSlide videoAdButton_;
  Ref<GameObject> clanChallengeIcon_;
  Ref<Text> clanChallengeIconText_;
  bool needUpdate_ = true;
};

}  // namespace Crownspire::UI
