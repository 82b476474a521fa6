#include "game/tower/screens/rolling_tween.h"

#include "engine/ui/canvas_group.h"
#include "game/foundation/tween_helper.h"

namespace Crownspire::UI {

Tween RollingTween::Toggle() {
  auto& group = Object().GetOrAddComponent<CanvasGroup>();
  if (Object().IsActiveSelf()) {
    Tween::MoveX(Object(), startPos_.X + DeltaX, TweenTime);
    return Utils::TweenHelper::FadeOut(group, true, TweenTime, OutEase);
  }
  const Tween fade = Utils::TweenHelper::FadeIn(group, TweenTime, InEase);
  Transform().Position = startPos_ + Vec2{DeltaX, 0};
  Tween::MoveX(Object(), startPos_.X, TweenTime);
  return fade;
}

}  // namespace Crownspire::UI
