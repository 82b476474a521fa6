#pragma once

#include "engine/core/component.h"
#include "engine/core/object_pool.h"
#include "engine/tween/tween.h"

namespace Crownspire::UI {

/// A band across which clouds drift from left to right, at random heights and speeds.
class Clouds : public Component {
 public:
  /// With the game's three cloud pictures.
  Clouds();

  /// Used in turn.
  std::vector<ObjectTemplate> CloudTemplates;
  /// Both from X to Y: seconds, and canvas units a second.
  Vec2 TimeBetweenClouds{2, 3};
  Vec2 CloudSpeed{100, 200};

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine CloudTimer();
  void SpawnCloud();

  int currentCloud_ = 0;
  std::vector<Tween> tweens_;
};

}  // namespace Crownspire::UI
