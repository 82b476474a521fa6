#pragma once

#include <map>

#include "game/tower/blocks/block.h"
#include "game/tower/settings/tower_skin.h"

namespace Crownspire::Tower {

/// Makes the blocks of one game from the templates of its skin, and reuses them.
class BlockPool {
 public:
  /// With `looseTower`, placed blocks are left to the physics; otherwise they are only there for pieces to bounce off.
  BlockPool(const BuildingSettings& settings, const TowerSkin& skin, bool looseTower)
      : settings_(settings), skin_(skin), looseTower_(looseTower) {}

  /// An upright block, for that index of the tower.
  Block& Spawn(Enums::BlockTypes type, int height, Vec3 position, Vec3 size, GameObject& parent);

 private:
  GameObject& Make(Enums::BlockTypes type, const BlockTemplate& look, ObjectPool& pool) const;

  const BuildingSettings& settings_;
  const TowerSkin& skin_;
  bool looseTower_;
  std::map<const BlockTemplate*, ObjectPool> pools_;
};

}  // namespace Crownspire::Tower
