/*
 * Runs a frame of physics for the active bodies among the direct children. Poses and speeds go
 * into the boxes, one step moves them all together, and the results come back before any handler
 * hears of a contact.
 */
#include "engine/physics/physics_world.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace Crownspire {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_shared<Simulation>()) {}

void PhysicsWorld::LateUpdate() {
  std::vector<std::pair<RigidBody*, Pose*>> bodies;
  for (GameObject* child : Object().Children()) {
    auto* body = child->GetComponent<RigidBody>();
    if (body == nullptr || !body->IsActive()) continue;
    Pose& pose = Transform3D::Of(*child);
    // A new box has touched nothing yet, but `touched_` stays with the body, so a resize doesn't
    // announce a first contact again.
    if (!body->box_ || !body->box_->Suits(pose.Scale, body->IsKinematic)) {
      body->box_ = std::make_unique<SimulatedBox>(simulation_, pose, body->IsKinematic);
    }
    body->box_->Write(pose, body->Velocity, body->AngularVelocity);
    bodies.emplace_back(body, &pose);
  }

  simulation_->Step(Time::DeltaTime(), Gravity);

  // A handler may remove or disable other bodies, so these are references that are checked again
  // before each call.
  std::vector<Ref<RigidBody>> landed;
  for (const auto& [body, pose] : bodies) {
    body->box_->Read(*pose, body->Velocity, body->AngularVelocity);
    if (body->box_->HasTouched() && !std::exchange(body->touched_, true)) landed.emplace_back(body);
  }
  for (const Ref<RigidBody>& body : landed) {
    if (body && body->IsActive()) Log::Guarded("a first contact", [&] { body->FirstContact.Emit(); });
  }
}

}  // namespace Crownspire
