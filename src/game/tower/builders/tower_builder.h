#pragma once

#include "game/tower/builders/abstract_tower_builder.h"

namespace Crownspire::Tower {

/// The stacking mode: what hangs over after a Normal drop is cut off and falls.
class TowerBuilder : public AbstractTowerBuilder {
 private:
  void HandleBlock(Enums::HitTypes hit, Vec3 delta) override;
  Block& CreateGameBlock(Vec3 size) override;
  void AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 delta, Vec3& targetPosition) override;
  Vec3 GetNextBlockSize(Vec3 size, Vec3 delta, bool& changed) const override;

  /// The moving block, uncut, as a block of another kind.
  Block& CreateWholeBlock(Enums::BlockTypes type, Vec3 position);
  /// The part of the moving block that stays, and the part that falls.
  Block& CreateTowerBlock(Vec3 delta);
  Block& CreateFallBlock(Vec3 delta);
  Block& AdjastTexture(Block& block, Vec3 delta, bool inverse) const;
};

}  // namespace Crownspire::Tower
