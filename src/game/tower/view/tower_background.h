#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Tower {

/// The picture behind the tower: enlarged during play, and drawn back at game over, the more the taller the tower.
class TowerBackground : public Component {
 public:
  /// How much larger than its own size it is during play.
  float GameScale = 0.6f;
  int BlocksToFullScale = 30;

  void Init(const Locations::LocationInfo& location);
  void ZoomIn(float time, Ease ease) { ZoomOut(0, time, ease); }
  void ZoomOut(int towerHeight, float time, Ease ease);

 private:
  float startScale_ = 1;
  Tween zoom_;
};

}  // namespace Crownspire::Tower
