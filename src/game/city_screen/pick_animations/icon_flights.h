#pragma once

#include "engine/core/component.h"
#include "engine/core/object_pool.h"
#include "engine/tween/tween.h"

namespace Crownspire::UI {

/// Flies copies of a balance's icon from around a spot into that icon.
class IconFlights {
 public:
  static constexpr float SpreadSize = 100;

  explicit IconFlights(GameObject& target);

  float TimeBetween = 0.1f;
  /// In canvas units a second.
  float Speed = 1400;
  Ease MoveEase = Ease::InOutSine;

  float TargetWidth() const { return target_->Transform().Size().X; }
  /// Sends them off one after another, as children of `parent`, which must own this.
  Routine Fly(Ref<GameObject> parent, int count, Vec2 spot, float startWidth, std::function<void()> onArrival);

 private:
  Ref<GameObject> target_;
  ObjectPool icons_;
};

}  // namespace Crownspire::UI
