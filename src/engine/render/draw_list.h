#pragma once

#include <array>
#include <memory>

#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace Crownspire {

class Sprite;
class TextLayout;

/// One frame's triangles, gathered back to front into few batches. Filling it needs no GL context.
class DrawList {
 public:
  struct Batches;
  struct FaceCorner {
    Vec2 Position;
    /// In fractions of the picture from its lower left corner.
    Vec2 Uv;
  };

  DrawList();
  ~DrawList();

  /// Empties the list, keeping its memory, for a target with this many pixels to a canvas unit.
  void Begin(float pixelsPerUnit);

  /// Applies to all that is added next. The transform leads to canvas units, in which the clip is given.
  void SetState(const Affine& transform, const Rect& clip, float alpha);

  /// The radius is limited to half the shorter side. The colour runs from `top` to `bottom`.
  void AddRoundedRect(const Rect& rect, float radius, Color top, Color bottom);
  /// The part `fill` (0 to 1) of a ring, clockwise from twelve o'clock. A thickness equal to the radius gives a pie.
  void AddRing(Vec2 center, float radius, float thickness, float fill, Color color);
  /// Stretches the picture over the rectangle; one that has a border in its bundle is nine-sliced.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color tint);
  /// Draws arranged text; `corner` is the lower left corner of its box. An outline of width 0 is none.
  void AddText(const TextLayout& text, Vec2 corner, Color color, Color outline, float outlineWidth);
  /// A convex face of a solid, with smooth edges; plain for no sprite. The whole picture would cover about a square
  /// of `unitsPerSprite` on a side.
  void AddFace(const Sprite& sprite, const std::array<FaceCorner, 4>& corners, float unitsPerSprite, Color tint);

  int DrawCallCount() const;
  Batches& Contents() const { return *batches_; }

 private:
  std::unique_ptr<Batches> batches_;
};

}  // namespace Crownspire
