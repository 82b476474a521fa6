#include "game/tower/builders/tower_builder.h"

#include "game/tower/blocks/falling_block.h"

namespace Crownspire::Tower {
namespace {

using Enums::BlockTypes;
using Enums::HitTypes;

/// How far the middle of the overhang is from the middle of the top block, on one axis.
float OverhangOffset(float delta, float topSize) {
  return delta == 0 ? 0 : (delta + std::copysign(topSize, delta)) / 2;
}

}  // namespace

void TowerBuilder::HandleBlock(HitTypes hit, Vec3 delta) {
  const Vec3 dropped = currentCube_->Place.Position;
  switch (hit) {
    case HitTypes::Miss:
      CreateWholeBlock(BlockTypes::Falling, dropped).GetComponent<FallingBlock>()->TipOver(delta);
      break;
    case HitTypes::Normal:
      CreateFallBlock(delta).GetComponent<FallingBlock>()->TipOver(delta);
      prevCube_ = &CreateTowerBlock(delta);
      break;
    case HitTypes::Good: prevCube_ = &CreateWholeBlock(BlockTypes::Tower, dropped); break;
    case HitTypes::Perfect: prevCube_ = &CreateWholeBlock(BlockTypes::Tower, Above(prevCube_->Place.Position)); break;
    default: ThrowUnknownHit();
  }
}

Block& TowerBuilder::CreateWholeBlock(BlockTypes type, Vec3 position) {
  return AdjastTexture(CreateBlock(type, position, currentCube_->Place.Scale), {}, false);
}

Block& TowerBuilder::CreateTowerBlock(Vec3 delta) {
  const Pose& top = prevCube_->Place;
  const Pose& moving = currentCube_->Place;
  const Vec3 size = moving.Scale - Vec3{std::abs(delta.X), 0, std::abs(delta.Z)};
  const Vec3 position{top.Position.X + delta.X / 2, moving.Position.Y, top.Position.Z + delta.Z / 2};
  return AdjastTexture(CreateBlock(BlockTypes::Tower, position, size), delta, false);
}

Block& TowerBuilder::CreateFallBlock(Vec3 delta) {
  const Pose& top = prevCube_->Place;
  const Pose& moving = currentCube_->Place;
  const Vec3 size{delta.X != 0 ? std::abs(delta.X) : moving.Scale.X, moving.Scale.Y,
                  delta.Z != 0 ? std::abs(delta.Z) : moving.Scale.Z};
  const Vec3 position{top.Position.X + OverhangOffset(delta.X, top.Scale.X), moving.Position.Y,
                      top.Position.Z + OverhangOffset(delta.Z, top.Scale.Z)};
  return AdjastTexture(CreateBlock(BlockTypes::Falling, position, size), delta, true);
}

Block& TowerBuilder::AdjastTexture(Block& block, Vec3 delta, bool inverse) const {
  block.Textures.AdjustTextures(currentCube_->Box, delta, inverse);
  return block;
}

Block& TowerBuilder::CreateGameBlock(Vec3 size) {
  return AdjustBlock(AbstractTowerBuilder::CreateGameBlock(size));
}

Vec3 TowerBuilder::GetNextBlockSize(Vec3 size, Vec3 /*delta*/, bool& changed) const {
  changed = EarnedGrowth();
  if (!changed) return size;
  return IsCurrentAxisX() ? Vec3{Grown(size).X, size.Y, size.Z} : Vec3{size.X, size.Y, Grown(size).Z};
}

void TowerBuilder::AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 /*delta*/, Vec3& targetPosition) {
  // The far faces stay where they are, so the block grows toward the player.
  targetPosition = block.Place.Position - (targetSize - block.Place.Scale) / 2;
  block.AnimateTo(targetPosition, targetSize, ExtendAnimationTime, ExtendAnimationType);
}

}  // namespace Crownspire::Tower
