/*
 * Float vectors passed by value, with arithmetic that works part by part, and a linear blend for
 * whatever can be added and scaled. A product of two vectors is again a vector, not a dot product.
 * No operation checks its input, so overflow and NaN carry on into the result.
 */
#pragma once

#include <cmath>

namespace Crownspire {

inline constexpr float RadiansPerDegree = 3.14159265358979f / 180;

struct Vec2 {
  float X = 0;
  float Y = 0;

  float Length() const { return std::sqrt(X * X + Y * Y); }
  /// X for axis 0, Y for axis 1.
  float& operator[](int axis) { return axis == 0 ? X : Y; }
  float operator[](int axis) const { return axis == 0 ? X : Y; }

  Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
  Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
  Vec2 operator-() const { return {-X, -Y}; }
  Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
  Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
  // A zero divisor gives infinities or NaN instead of stopping; `Affine::Undo` passes them on for
  // a flat transform.
  Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }

  Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
  Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
  Vec3 operator-() const { return {-X, -Y, -Z}; }
  Vec3 operator*(Vec3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
  Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
  Vec3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
  Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  // Exact, with no tolerance. `SimulatedBox::Suits` compares sizes with it, so even the smallest
  // change of scale counts as another size.
  bool operator==(const Vec3&) const = default;
};

/// The value at `t` between two numbers, vectors or colours. `t` is not clamped.
template <class T>
T Lerp(T from, T to, float t) {
  // Weighting both ends gives exactly `to` at 1 for finite values. Beyond the ends it
  // extrapolates: from 10 to 20 at 1.5 is -5 + 30 = 25.
  return from * (1 - t) + to * t;
}

}  // namespace Crownspire
