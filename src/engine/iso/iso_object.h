#pragma once

#include "engine/core/component.h"

namespace Crownspire {

/// Whatever is in a later layer is drawn above all of the earlier ones, however far away it stands.
enum class SortingLayer { Background, Buildings, Editing, Sky };

/// Gives a direct child of an `IsoWorld` its place there: x and y in tiles on the ground, z in tiles above it.
class IsoObject : public Component {
 public:
  /// The footprint in tiles, from the position away from the viewer. It is square, or zero for a small figure.
  Vec3 Size;
  SortingLayer Layer = SortingLayer::Buildings;

  /// The footprint's front corner.
  Vec3 Position() const { return position_; }
  void SetPosition(Vec3 position);

  /// How far away the middle of the footprint is.
  float Depth() const { return position_.X + position_.Y + (Size.X + Size.Y) / 2; }

 private:
  Vec3 position_;
};

}  // namespace Crownspire
