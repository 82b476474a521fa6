#pragma once

#include <memory>

#include "base/signal.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace Crownspire {

class SimulatedBox;

/// Makes its object a solid box the size of its `Transform3D`'s scale, while it is an active child of a `PhysicsWorld`.
/// The transform may be set at any time. Going inactive stops the body and makes its next contact the first again.
class RigidBody : public Component {
 public:
  explicit RigidBody(bool kinematic = false);
  ~RigidBody() override;

  /// A kinematic body is frozen: only its transform moves it, and it carries along what lies on it.
  bool IsKinematic;
  /// In the world's own units a second.
  Vec3 Velocity;
  /// Along the axis that it turns about, in radians a second.
  Vec3 AngularVelocity;
  /// Once after each activation, when it first touches another body. Handlers may change anything.
  Signal<> FirstContact;

 private:
  friend class PhysicsWorld;

  void OnDisable() override;

  std::unique_ptr<SimulatedBox> box_;
  bool touched_ = false;
};

}  // namespace Crownspire
