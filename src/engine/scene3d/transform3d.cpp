/*
 * Converts between local and world poses by recursing up the parents; a parent object without a
 * `Transform3D` ends the chain.
 */
#include "engine/scene3d/transform3d.h"

namespace Crownspire {

Pose Transform3D::World() const {
  const Pose parent = ParentPose();
  return {parent.Apply(Position), parent.Rotation * Rotation, parent.Scale * Scale};
}

void Transform3D::SetWorldPosition(Vec3 position) {
  const Pose parent = ParentPose();
  // The conjugate undoes a rotation only for a unit quaternion. The division below needs a parent
  // scale without zeros.
  const Quaternion back{-parent.Rotation.X, -parent.Rotation.Y, -parent.Rotation.Z, parent.Rotation.W};
  const Vec3 scaled = back.Turn(position - parent.Position);
  Position = {scaled.X / parent.Scale.X, scaled.Y / parent.Scale.Y, scaled.Z / parent.Scale.Z};
}

Pose Transform3D::ParentPose() const {
  const GameObject* parent = Object().Parent();
  const Transform3D* transform = parent != nullptr ? parent->GetComponent<Transform3D>() : nullptr;
  return transform != nullptr ? transform->World() : Pose();
}

}  // namespace Crownspire
