#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/foundation/enums.h"

namespace Crownspire::Locations {
struct CityArt;
}

namespace Crownspire::Tower {

/// What a block is made from.
struct BlockTemplate {
  /// The sprite that holds its faces.
  std::string Texture;
  /// The height of each of its two side strips, out of 2048.
  int SideTextureHeight = 90;
};

/// How the blocks of a city's tower look.
struct TowerSkin {
  virtual ~TowerSkin() = default;

  /// The heights that each colour of the gradient lasts.
  int ColorStep = 5;
  std::vector<Color> Colors;
  /// The sprite of the Perfect effect, and its angles in degrees.
  std::string EffectTemplate;
  Vec3 EffectRotation;

  /// The template for the block that takes this index in the tower; none for an unknown kind.
  virtual const BlockTemplate* GetBlock(Enums::BlockTypes type, int height) const = 0;
  Color GetColor(int height) const;

  /// Striped when the art has several block pictures.
  static std::shared_ptr<const TowerSkin> FromArt(const Locations::CityArt& art);
};

/// The same blocks at every height.
struct BaseTowerSkin : TowerSkin {
  BlockTemplate GroundTemplate;
  BlockTemplate GameBlockTemplate;
  BlockTemplate TowerBlockTemplate;
  BlockTemplate FallingBlockTemplate;

  const BlockTemplate* GetBlock(Enums::BlockTypes type, int height) const override;
};

/// Stripes, one block high, that repeat up the tower.
struct StripedTowerSkin : TowerSkin {
  struct TowerBlocks {
    BlockTemplate GameBlockTemplate;
    BlockTemplate TowerBlockTemplate;
    BlockTemplate FallingBlockTemplate;
  };

  BlockTemplate GroundTemplate;
  /// At least one.
  std::vector<TowerBlocks> Blocks;

  const BlockTemplate* GetBlock(Enums::BlockTypes type, int height) const override;
};

}  // namespace Crownspire::Tower
