/*
 * Waits, then fades the object out; disabling it cancels whichever is under way.
 */
#include "game/ui/widgets/auto_hide.h"

#include "engine/ui/canvas_group.h"
#include "game/foundation/tween_helper.h"

namespace Crownspire::UI {

void AutoHide::OnDisable() {
  tween_.Kill();
  StopAllRoutines();
}

Routine AutoHide::DelayAction(float delay) {
  co_await WaitSeconds{delay};
  CanvasGroup& group = Object().GetOrAddComponent<CanvasGroup>();
  // Below 1 the group is already partly faded, so it is left alone.
  if (group.Alpha < 1) co_return;
  tween_.Kill();
  tween_ = Utils::TweenHelper::FadeOut(group, true);
}

}  // namespace Crownspire::UI
