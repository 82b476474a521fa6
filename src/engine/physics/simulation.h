#pragma once

#include <memory>

#include "engine/scene3d/transform3d.h"

namespace Crownspire {

/// The physics library's world. It takes a unit for a metre.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(float seconds, float gravity);

 private:
  friend class SimulatedBox;
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

/// A box that is in a simulation for as long as it lives.
class SimulatedBox {
 public:
  SimulatedBox(std::shared_ptr<Simulation> simulation, const Pose& pose, bool kinematic);
  ~SimulatedBox();

  /// Its size and kind are fixed: for others, make a new box.
  bool Suits(Vec3 size, bool kinematic) const;
  /// Before a step: takes over what the game has changed. A kinematic box glides to its new place during the step.
  void Write(const Pose& pose, Vec3 velocity, Vec3 angularVelocity);
  /// After a step. A kinematic box's pose is left as it is, to the bit.
  void Read(Pose& pose, Vec3& velocity, Vec3& angularVelocity);
  bool HasTouched() const;

 private:
  friend class Simulation;
  struct Parts;

  std::shared_ptr<Simulation> simulation_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace Crownspire
