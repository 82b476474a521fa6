/*
 * Freezes the gem balance while icons fly to it. activeTweens_ counts the icons of all running
 * flights together, so when flights of 3 and 4 overlap, only the seventh arrival unpauses the
 * panel.
 */
#include "game/city_screen/pick_animations/gems_pick_animation.h"

#include "game/city_screen/hud/current_balance_panel.h"

namespace Crownspire::UI {

GemsPickAnimation::GemsPickAnimation(CurrentBalancePanel& balancePanel)
    : balancePanel_(&balancePanel), flights_(balancePanel.Icon()) {}

void GemsPickAnimation::StartAnimation(int objectsCount, Vec2 startPos, Vec2 startSize) {
  const int count = std::min(objectsCount, MaxObjects);
  // With no icons there would be no arrival to lift the pause again.
  if (count <= 0) return;
  activeTweens_ += count;
  balancePanel_->Pause();
  StartRoutine(flights_.Fly(&Object(), count, startPos, startSize.X, [this] { OnArrival(); }));
}

void GemsPickAnimation::StartAnimation(int objectsCount, Vec2 startPos) {
  StartAnimation(objectsCount, startPos, balancePanel_->Icon().Transform().Size());
}

void GemsPickAnimation::OnArrival() {
  if (--activeTweens_ == 0) balancePanel_->Unpause();
}

}  // namespace Crownspire::UI
