#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Crownspire::Locations {

/// Rocks its object to and fro about the pivot.
class FishermanAnimation : public Component {
 public:
  /// Degrees to each side, and the seconds from one side to the other.
  float RotateValue = 10;
  float RotateTime = 3;
  Ease RotateEase = Ease::InOutSine;

 private:
  void OnEnable() override {
    Transform().Rotation = -RotateValue;
    tween_ = Tween::Rotate(Object(), RotateValue, RotateTime).SetEase(RotateEase).SetLoops(-1, LoopType::Yoyo);
  }

  void OnDisable() override { tween_.Kill(); }

  Tween tween_;
};

}  // namespace Crownspire::Locations
