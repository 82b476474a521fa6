#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace Crownspire {

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;

  static Insets All(float distance) { return {distance, distance, distance, distance}; }
  Vec2 Total() const { return {Left + Right, Bottom + Top}; }
  bool operator==(const Insets&) const = default;
};

/// An upright rectangle; `Min` is its lower left corner.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.X - Min.X; }
  float Height() const { return Max.Y - Min.Y; }
  Vec2 Center() const { return (Min + Max) / 2; }
  bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
  bool Contains(Vec2 point) const {
    return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
  }

  Rect Inset(const Insets& by) const { return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}}; }
  Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// The canvas: portrait, in units, with its origin at the centre and y up.
inline constexpr Vec2 CanvasSize{1080, 1920};
inline constexpr Rect CanvasRect{{-540, -960}, {540, 960}};

}  // namespace Crownspire
