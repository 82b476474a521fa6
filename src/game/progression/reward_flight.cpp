/*
 * Hands the gems animation a picture count and the icon's place and size.
 */
#include "game/progression/reward_flight.h"

#include "game/city_screen/pick_animations/gems_pick_animation.h"

namespace Crownspire {

void FlyRewardGems(int reward, const Component& icon) {
  constexpr int GemsPerPicture = 5;
  const RectTransform& source = icon.Transform();
  // Integer division drops the remainder: 12 gems give 2 pictures, 4 give 0.
  UI::GemsPickAnimation::Instance()->StartAnimation(reward / GemsPerPicture, source.WorldPosition(), source.Size());
}

}  // namespace Crownspire
