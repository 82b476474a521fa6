#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Crownspire {
class IsoWorld;
}

namespace Crownspire::Locations {

/// Draws the lines between tiles, as one line that runs back and forth.
class GridDrawer : public Component {
 public:
  explicit GridDrawer(IsoWorld& world);

  const Ref<IsoWorld> World;
  Color GridColor;
  /// The grid's front corner and its extent, in tiles.
  Vec3 Pos;
  Vec3 Size{10, 10, 0};

  void UpdateGrid();

 private:
  void Start() override { UpdateGrid(); }
  void Update() override;
};

}  // namespace Crownspire::Locations
