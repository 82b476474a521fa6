#pragma once

#include "engine/core/component.h"
#include "engine/math/quaternion.h"

namespace Crownspire {

/// A place in space: left-handed, with y up.
struct Pose {
  Vec3 Position;
  Quaternion Rotation;
  Vec3 Scale{1, 1, 1};

  Vec3 Apply(Vec3 point) const { return Rotation.Turn(point * Scale) + Position; }
  bool operator==(const Pose&) const = default;
};

/// An object's place in space. Its fields are relative to the `Transform3D` of its parent, if that has one; below a
/// parent that is at rest at the origin, local and world values are equal to the bit.
class Transform3D : public Component, public Pose {
 public:
  /// The object's own, added if it has none.
  static Transform3D& Of(GameObject& object) { return object.GetOrAddComponent<Transform3D>(); }

  /// Exact as long as no turned object lies below an unevenly scaled one.
  Pose World() const;
  Vec3 WorldPosition() const { return World().Position; }
  Vec3 WorldScale() const { return World().Scale; }
  Vec3 Forward() const { return World().Rotation.Turn({0, 0, 1}); }
  void SetWorldPosition(Vec3 position);

 private:
  Pose ParentPose() const;
};

}  // namespace Crownspire
