/*
 * Builds, joins and applies rotations. All of it takes quaternions of unit length for granted, as
 * `Euler` makes them, and nothing here normalizes.
 */
#include "engine/math/quaternion.h"

#include <algorithm>

namespace Crownspire {

Quaternion Quaternion::Euler(Vec3 degrees) {
  const Vec3 half = degrees * (RadiansPerDegree / 2);
  return Quaternion{0, std::sin(half.Y), 0, std::cos(half.Y)} * Quaternion{std::sin(half.X), 0, 0, std::cos(half.X)} *
         Quaternion{0, 0, std::sin(half.Z), std::cos(half.Z)};
}

Vec3 Quaternion::EulerAngles() const {
  // The angles are read from where the turned axes land: the z axis gives x and y, the heights of
  // the other two give z.
  const Vec3 forward = Turn({0, 0, 1});
  // -90 becomes 270.
  const auto degrees = [](float radians) { return std::fmod(radians / RadiansPerDegree + 360, 360.0f); };
  // Rounding can push the value just past 1, where asin would give NaN.
  return {degrees(std::asin(std::clamp(-forward.Y, -1.0f, 1.0f))), degrees(std::atan2(forward.X, forward.Z)),
          degrees(std::atan2(Turn({1, 0, 0}).Y, Turn({0, 1, 0}).Y))};
}

Vec3 Quaternion::Turn(Vec3 direction) const {
  const Vec3 axis{X, Y, Z};
  const Vec3 swing = Cross(axis, direction) * 2;
  return direction + swing * W + Cross(axis, swing);
}

// The right operand turns first.
Quaternion Quaternion::operator*(const Quaternion& inner) const {
  const Vec3 outerAxis{X, Y, Z};
  const Vec3 innerAxis{inner.X, inner.Y, inner.Z};
  const Vec3 axis = innerAxis * W + outerAxis * inner.W + Cross(outerAxis, innerAxis);
  return {axis.X, axis.Y, axis.Z, W * inner.W - Dot(outerAxis, innerAxis)};
}

}  // namespace Crownspire
