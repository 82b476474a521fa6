#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Crownspire::Tutorials {

/// Bobs a pointing hand back from what it points at, for as long as it is enabled.
class HandScript : public Component {
 public:
  explicit HandScript(Vec2 direction = {1, 1}) : direction_(direction) {}

 private:
  void Awake() override { startPosition_ = Transform().Position; }
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

  Vec2 direction_;
  Vec2 startPosition_;
  Tween tween_;
};

}  // namespace Crownspire::Tutorials
