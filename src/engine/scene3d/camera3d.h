#pragma once

#include "engine/scene3d/transform3d.h"
#include "engine/ui/graphic.h"

namespace Crownspire {

/// An orthographic view of all active meshes, drawn over the whole canvas at its object's place in the draw order.
/// It looks along the z axis of its object's `Transform3D`, and sees what lies behind it as well.
class Camera3D : public Graphic {
 public:
  /// Half the height of what it sees, in world units.
  float OrthographicSize = 1500;
  /// A face whose normal reaches 1 along this vector is fully lit; one turned away has the colour of the shade.
  Vec3 TowardLight{-0.72f, 1, -0.1f};
  Color Shade = Color::Hex(0xa0a4d2);

  Vec2 WorldToCanvas(Vec3 point) const;
  /// In fractions of the canvas from its lower left corner.
  Vec2 WorldToViewport(Vec3 point) const;

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  void Awake() override;
};

}  // namespace Crownspire
