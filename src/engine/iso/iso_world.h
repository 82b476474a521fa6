#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Crownspire {

class IsoObject;

/// An isometric ground whose origin is its object's pivot. The x axis runs up and to the right, the y axis up and to
/// the left. Late in every frame it puts its children in their places and orders them from back to front.
class IsoWorld : public Component {
 public:
  /// The width and height of a tile's diamond, in canvas units.
  explicit IsoWorld(Vec2 tileSize) : TileSize(tileSize) {}

  Vec2 TileSize;

  /// The point on the canvas.
  Vec2 IsoToScreen(Vec3 position) const;
  /// The point of the ground under a point of the canvas.
  Vec3 ScreenToIso(Vec2 point) const;
  /// The way on the screen that a step on the ground takes.
  Vec2 Project(Vec3 step) const;

  void Place(IsoObject& object) const;
  void SortChildren();

 private:
  struct Child {
    GameObject* Object;
    int Layer;
    float Depth;
  };

  void LateUpdate() override { SortChildren(); }

  /// Kept between frames for its memory.
  std::vector<Child> children_;
};

}  // namespace Crownspire
