#include "game/tower/builders/collapsing_tower_builder.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::Tower {
namespace {

using Enums::BlockTypes;
using Enums::HitTypes;

/// The sway is this share of how far the top blocks lean.
constexpr int LeaningBlocks = 10;
constexpr float SwayShare = 0.2f;
constexpr float SwayTime = 1;

bool IsTilt(float degrees) {
  return degrees > CollapsingTowerBuilder::StableAngleLimit && degrees < 360 - CollapsingTowerBuilder::StableAngleLimit;
}

}  // namespace

void CollapsingTowerBuilder::OnEnable() {
  AbstractTowerBuilder::OnEnable();
  StartRoutine(CheckTowerFallingTimer());
}

void CollapsingTowerBuilder::Update() {
  unstableTimer_.Advance(Time::DeltaTime());
}

Routine CollapsingTowerBuilder::CheckTowerFallingTimer() {
  while (true) {
    co_await WaitSeconds{CheckTowerFallingTime};
    if (TowerGameSystem::Instance()->IsPlaying() && TowerIsFalling()) GameOver();
  }
}

void CollapsingTowerBuilder::UnstableTimerExpired() {
  if (TowerGameSystem::Instance()->IsPlaying() && !BlockIsStable(TowerHeight() - 1)) GameOver();
}

bool CollapsingTowerBuilder::TowerIsFalling() const {
  for (int index = std::max(1, TowerHeight() - FreezeTowerAfter - 1); index < TowerHeight(); ++index) {
    if (!IsInPlace(index)) return true;
  }
  return false;
}

bool CollapsingTowerBuilder::IsInPlace(int index) const {
  const Block& block = *tower_[index];
  return block.IsActive() && block.Place.Position.Y > block.Place.Scale.Y * static_cast<float>(index - FloorOffset);
}

bool CollapsingTowerBuilder::BlockIsStable(int index) const {
  const Vec3 angles = tower_[index]->Place.Rotation.EulerAngles();
  return IsInPlace(index) && !IsTilt(angles.X) && !IsTilt(angles.Z);
}

bool CollapsingTowerBuilder::CanDropBlock() const {
  return AbstractTowerBuilder::CanDropBlock() && !gameBlock_ && BlockIsStable(TowerHeight() - 1);
}

void CollapsingTowerBuilder::HandleBlock(HitTypes hit, Vec3 /*delta*/) {
  Vec3 release = currentCube_->Place.Position;
  switch (hit) {
    case HitTypes::Miss: return;
    case HitTypes::Normal:
    case HitTypes::Good: break;
    case HitTypes::Perfect: release = {prevCube_->Place.Position.X, release.Y, prevCube_->Place.Position.Z}; break;
    default: ThrowUnknownHit();
  }
  prevCube_ = &CreateBlock(BlockTypes::Tower, release, currentCube_->Place.Scale);
  gameBlock_ = prevCube_->GetComponent<GameBlock>();
  gameBlock_->AfterDrop.Connect(this, [this] { AfterBlockDrop(); });
}

void CollapsingTowerBuilder::AfterBlockDrop() {
  if (const Ref<GameBlock> landed = std::exchange(gameBlock_, nullptr)) landed->AfterDrop.Disconnect(this);
}

Vec3 CollapsingTowerBuilder::GetNextBlockSize(Vec3 size, Vec3 /*delta*/, bool& changed) const {
  // The size never changes, but the block has yet to fall to its place.
  changed = true;
  return size;
}

void CollapsingTowerBuilder::AnimateSizeChange(Block& /*block*/, Vec3 /*targetSize*/, Vec3 /*delta*/,
                                               Vec3& targetPosition) {
  targetPosition.Y -= GapY;
}

Block& CollapsingTowerBuilder::CreateBlock(BlockTypes type, Vec3 position, Vec3 size) {
  return Tinted(AbstractTowerBuilder::CreateBlock(type, position, size));
}

void CollapsingTowerBuilder::StartMoving(Vec3 position, Vec3 size) {
  AbstractTowerBuilder::StartMoving(position, size);
  ShakeTower();
  unstableTimer_.Start(UnstableMaxTime, [this] { UnstableTimerExpired(); });
}

void CollapsingTowerBuilder::StartMovingX(Vec3 position, Vec3 size) {
  Sweep(true, position + Vec3{0, GapY, 0}, size.X + Settings->AnimationDelta);
}

void CollapsingTowerBuilder::StartMovingZ(Vec3 position, Vec3 size) {
  Sweep(false, position + Vec3{0, GapY, 0}, size.Z + Settings->AnimationDelta);
}

void CollapsingTowerBuilder::ShakeTower() {
  shakeTween_.Kill();
  const int frozen = TowerHeight() - FreezeTowerAfter;
  if (frozen <= 0) return;

  Block& base = *tower_[frozen];
  base.Body()->IsKinematic = true;
  const Vec3 lean = tower_.back()->Place.Position - tower_[TowerHeight() - 1 - LeaningBlocks]->Place.Position;
  const auto sway = [&base, start = base.Place.Position, way = Vec3{lean.X, 0, lean.Z} * SwayShare](float t) {
    base.Place.Position = start + way * t;
  };
  shakeTween_ = Tween::Float(base, 0, 1, SwayTime, sway).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  shakeTween_.OnKill([sway] { sway(0); });
}

void CollapsingTowerBuilder::GameOver() {
  AbstractTowerBuilder::GameOver();
  shakeTween_.Kill();
  unstableTimer_.Drop();
}

void CollapsingTowerBuilder::CancelBlock() {
  AbstractTowerBuilder::CancelBlock();
  AfterBlockDrop();
}

void CollapsingTowerBuilder::ReturnToCheckpoint() {
  AbstractTowerBuilder::ReturnToCheckpoint();
  AfterBlockDrop();
}

int CollapsingTowerBuilder::GetCheckpointHeight() const {
  for (int index = TowerHeight() - 1; index >= 1; --index) {
    const Block& block = *tower_[index];
    if (BlockIsStable(index) && std::abs(block.Body()->Velocity.Y) < block.Place.Scale.Y) return index;
  }
  return 0;
}

}  // namespace Crownspire::Tower
