#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Crownspire {

class Simulation;

/// Moves the rigid bodies among its object's children. It works in that object's own space, so the object may be moved
/// or scaled without disturbing them. It is tuned for boxes a few units across.
class PhysicsWorld : public Component {
 public:
  PhysicsWorld();

  /// In units a second squared, downward.
  float Gravity = 30;

 private:
  /// After the tweens, so that what a kinematic body carries is drawn in step with it.
  void LateUpdate() override;

  std::shared_ptr<Simulation> simulation_;
};

}  // namespace Crownspire
