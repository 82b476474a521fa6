#include "game/tower/builders/future_builder.h"

#include <algorithm>

namespace Crownspire::Tower {

using Enums::BlockTypes;
using Enums::HitTypes;

void FutureBuilder::HandleBlock(HitTypes hit, Vec3 /*delta*/) {
  Vec3 position = currentCube_->Place.Position;
  switch (hit) {
    case HitTypes::Miss: return;
    case HitTypes::Normal:
    case HitTypes::Good: break;
    case HitTypes::Perfect: position = Above(prevCube_->Place.Position); break;
    default: ThrowUnknownHit();
  }
  prevCube_ = &AdjastTexture(CreateBlock(BlockTypes::Tower, position, currentCube_->Place.Scale));
}

Block& FutureBuilder::AdjastTexture(Block& block) const {
  // A pyramid's carvings keep the scale of its first course. Other blocks shrink with their pattern.
  if (MoveToCenter) block.Textures.DrawBaseTextures();
  return block;
}

Block& FutureBuilder::CreateBlock(BlockTypes type, Vec3 position, Vec3 size) {
  return Tinted(AbstractTowerBuilder::CreateBlock(type, position, size));
}

Block& FutureBuilder::CreateGameBlock(Vec3 size) {
  return AdjastTexture(AbstractTowerBuilder::CreateGameBlock(size));
}

Vec3 FutureBuilder::GetNextBlockSize(Vec3 size, Vec3 delta, bool& changed) const {
  if (IsPerfectHit()) {
    changed = EarnedGrowth();
    return changed ? Grown(size) : size;
  }
  changed = true;
  const float loss = std::max(std::abs(delta.X), std::abs(delta.Z));
  return size - Vec3{loss, 0, loss};
}

void FutureBuilder::AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 delta, Vec3& targetPosition) {
  if (MoveToCenter) {
    targetPosition.X = targetPosition.Z = 0;
  } else if (std::abs(delta.X) > Settings->PerfectDelta) {
    targetPosition.X -= delta.X / 2;
  } else if (std::abs(delta.Z) > Settings->PerfectDelta) {
    targetPosition.Z -= delta.Z / 2;
  }
  block.AnimateTo(targetPosition, targetSize, ExtendAnimationTime, ExtendAnimationType);
}

}  // namespace Crownspire::Tower
