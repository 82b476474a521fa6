/*
 * Moves a transform a little on each step: the scale swings between two limits in fixed steps, and
 * the rotation follows the frame time.
 */
#include "game/foundation/views/animations.h"

#include <cmath>

#include "engine/core/time.h"

namespace Crownspire::Utils {

void ScaleAnimation::FixedUpdate() {
  float& scale = Transform().Scale.X;
  if (scale < targetScale_) {
    scale += Time::FixedDeltaTime;
    // Reaching a limit swaps the target, so the next step goes the other way, even after a slight
    // overshoot.
    if (scale >= maxScale_) targetScale_ = minScale_;
  } else if (scale > targetScale_) {
    scale -= Time::FixedDeltaTime;
    if (scale <= minScale_) targetScale_ = maxScale_;
  }
}

void AlwaysRotate::Update() {
  const float turn = Speed.Z * Time::DeltaTime();
  // The remainder keeps the angle small, so that a float doesn't lose precision over a long run.
  Transform().Rotation = std::fmod(Transform().Rotation + (Clockwise ? -turn : turn), 360.0f);
}

}  // namespace Crownspire::Utils
