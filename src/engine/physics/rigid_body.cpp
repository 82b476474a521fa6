/*
 * Takes a body out of the simulation when it goes inactive.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace Crownspire {

RigidBody::RigidBody(bool kinematic) : IsKinematic(kinematic) {}

// Here `SimulatedBox` is complete, as deleting `box_` requires.
RigidBody::~RigidBody() = default;

void RigidBody::OnDisable() {
  box_.reset();
  touched_ = false;
  Velocity = AngularVelocity = {};
}

}  // namespace Crownspire
