#pragma once

#include "engine/render/bitmap.h"
#include "engine/tween/tween.h"

/// The fades that all panels share, and the picture of the scene.
namespace Crownspire::Utils::TweenHelper {

inline constexpr float FadeTime = 0.3f;

/// Activates the group's object, and fades it in from fully transparent.
Tween FadeIn(CanvasGroup& group, float time = FadeTime, Ease ease = Ease::InSine);
/// Fades it out from fully opaque. An inactive group is left alone, and gives a tween of none.
Tween FadeOut(CanvasGroup& group, bool disableOnComplete = false, float time = FadeTime, Ease ease = Ease::InSine);
/// Keeps a time from being taken for `disableOnComplete`.
Tween FadeOut(CanvasGroup& group, float time, Ease ease = Ease::InSine);

/// What the active scene shows, without the menus, popups and ads above it.
Bitmap TakeScreenshoot();

}  // namespace Crownspire::Utils::TweenHelper
