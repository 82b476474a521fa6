/*
 * Runs opacity tweens on a `CanvasGroup` and captures the screen below the menus. Both directions
 * go through `Fade`, which puts the group at its starting opacity whatever it was before.
 */
#include "game/foundation/tween_helper.h"

#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Crownspire::Utils::TweenHelper {
namespace {

Tween Fade(CanvasGroup& group, float from, float to, float time, Ease ease) {
  // Set at once, or the frame before the tween's first step would flash at the old opacity.
  group.Alpha = from;
  // The setter holds the group by reference, so the group has to be there for as long as the tween
  // runs.
  return Tween::Float(group, from, to, time, [&group](float alpha) { group.Alpha = alpha; }).SetEase(ease);
}

}  // namespace

Tween FadeIn(CanvasGroup& group, float time, Ease ease) {
  group.Object().SetActive(true);
  return Fade(group, 0, 1, time, ease);
}

Tween FadeOut(CanvasGroup& group, float time, Ease ease) {
  return group.Object().IsActiveSelf() ? Fade(group, 1, 0, time, ease) : Tween();
}

Tween FadeOut(CanvasGroup& group, bool disableOnComplete, float time, Ease ease) {
  // The `float` argument selects the overload without the flag, so this doesn't call itself.
  const Tween fade = FadeOut(group, time, ease);
  return disableOnComplete ? fade.OnComplete([&group] { group.Object().SetActive(false); }) : fade;
}

Bitmap TakeScreenshoot() {
  return Display::Capture(Canvas::MenuOrder - 1);
}

}  // namespace Crownspire::Utils::TweenHelper
