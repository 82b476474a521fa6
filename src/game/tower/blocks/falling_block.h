#pragma once

#include "engine/core/countdown_clock.h"
#include "game/tower/blocks/block.h"

namespace Crownspire::Tower {

/// A piece that was cut off or missed the tower. It fades after a while, or once it is below the tower's foot.
class FallingBlock : public Component {
 public:
  explicit FallingBlock(Block& block) : block_(block) {}

  float HideTime = 5;
  float MinYForHide = 0;
  float FadeTime = 1;
  Ease FadeType = Ease::OutSine;

  /// Sets it tumbling away from the tower, toward the side on which it hung over.
  void TipOver(Vec3 overhang);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FadeOut();
  void ReturnToPool() { block_.ReturnToPool(); }

  Block& block_;
  CountdownClock timer_;
  Color startColor_;
  Tween tween_;
};

}  // namespace Crownspire::Tower
