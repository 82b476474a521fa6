#pragma once

#include "game/tower/builders/abstract_tower_builder.h"

namespace Crownspire::Tower {

/// The shrinking mode: nothing is cut off, but a drop that isn't Perfect shrinks the block on both axes.
class FutureBuilder : public AbstractTowerBuilder {
 public:
  /// Whether placed blocks slide back to the tower's axis, which makes a pyramid.
  bool MoveToCenter = true;

 private:
  void HandleBlock(Enums::HitTypes hit, Vec3 delta) override;
  Block& CreateBlock(Enums::BlockTypes type, Vec3 position, Vec3 size) override;
  Block& CreateGameBlock(Vec3 size) override;
  void AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 delta, Vec3& targetPosition) override;
  Vec3 GetNextBlockSize(Vec3 size, Vec3 delta, bool& changed) const override;

  Block& AdjastTexture(Block& block) const;
};

}  // namespace Crownspire::Tower
