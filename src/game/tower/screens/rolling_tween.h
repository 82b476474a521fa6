#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Crownspire::UI {

/// Slides a button in from the right while fading it in, and out again.
class RollingTween : public Component {
 public:
  static constexpr float DeltaX = 50;
  static constexpr float TweenTime = 0.3f;
  static constexpr Ease InEase = Ease::InSine;
  static constexpr Ease OutEase = Ease::OutSine;

  /// Gives the fade.
  Tween Toggle();

 private:
  void Awake() override { startPos_ = Transform().Position; }

  Vec2 startPos_;
};

}  // namespace Crownspire::UI
