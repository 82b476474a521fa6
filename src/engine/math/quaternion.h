#pragma once

#include "engine/math/vector.h"

namespace Crownspire {

inline float Dot(Vec3 a, Vec3 b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

/// A rotation in space; none by default.
struct Quaternion {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 1;

  /// Turns about z, then x, then y, in degrees. A positive x pitches the z axis down.
  static Quaternion Euler(Vec3 degrees);
  /// Each from 0 up to 360.
  Vec3 EulerAngles() const;

  Vec3 Turn(Vec3 direction) const;
  Quaternion operator*(const Quaternion& inner) const;
  bool operator==(const Quaternion&) const = default;
};

}  // namespace Crownspire
