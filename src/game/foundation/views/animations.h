#pragma once

#include "engine/core/component.h"

namespace Crownspire::Utils {

/// Stretches and shrinks its object sideways, at one unit of scale a second.
class ScaleAnimation final : public Component {
 public:
  explicit ScaleAnimation(float minScale = 1, float maxScale = 2)
      : minScale_(minScale), maxScale_(maxScale), targetScale_(maxScale) {}

 private:
  void FixedUpdate() override;

  float minScale_;
  float maxScale_;
  float targetScale_;
};

/// Turns its object without end.
class AlwaysRotate final : public Component {
 public:
  /// Degrees a second. Objects are flat, so only the turn about Z shows.
  Vec3 Speed{0, 0, 20};
  bool Clockwise = true;

 private:
  void Update() override;
};

}  // namespace Crownspire::Utils
