#pragma once

#include "engine/math/rect.h"

namespace Crownspire {

/// A 2D transform: where the two axes and the origin go.
struct Affine {
  Vec2 AxisX{1, 0};
  Vec2 AxisY{0, 1};
  Vec2 Origin;

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
  }

  bool IsUpright() const { return AxisX.Y == 0 && AxisY.X == 0; }
  Vec2 Turn(Vec2 direction) const { return AxisX * direction.X + AxisY * direction.Y; }
  Vec2 Apply(Vec2 point) const { return Turn(point) + Origin; }
  Affine operator*(const Affine& inner) const { return {Turn(inner.AxisX), Turn(inner.AxisY), Apply(inner.Origin)}; }

  /// The point that lands on `point`; not finite when the transform is flat.
  Vec2 Undo(Vec2 point) const {
    const Vec2 offset = point - Origin;
    const float determinant = AxisX.X * AxisY.Y - AxisX.Y * AxisY.X;
    return Vec2{offset.X * AxisY.Y - offset.Y * AxisY.X, AxisX.X * offset.Y - AxisX.Y * offset.X} / determinant;
  }

  /// The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    const Vec2 reach{std::abs(AxisX.X * half.X) + std::abs(AxisY.X * half.Y),
                     std::abs(AxisX.Y * half.X) + std::abs(AxisY.Y * half.Y)};
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
  }
};

}  // namespace Crownspire
