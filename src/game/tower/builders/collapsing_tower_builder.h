#pragma once

#include "game/economy/optional_clock.h"
#include "game/tower/blocks/game_block.h"
#include "game/tower/builders/abstract_tower_builder.h"

namespace Crownspire::Tower {

/// The physics mode: blocks keep their size and are let go above the tower, which sways when tall and may fall over.
class CollapsingTowerBuilder : public AbstractTowerBuilder {
 public:
  /// Only this many blocks at the top are left to the physics.
  static constexpr int FreezeTowerAfter = 15;
  static constexpr float CheckTowerFallingTime = 0.3f;
  static constexpr float StableAngleLimit = 5;
  /// A block is out of place once its middle is this many floors below the top of its own.
  static constexpr int FloorOffset = 2;
  /// The seconds that the last block has to come to rest level.
  static constexpr float UnstableMaxTime = 3;

  /// How far above its resting place a block is let go.
  float GapY = 0.5f;

  bool CanDropBlock() const override;
  void CancelBlock() override;
  void ReturnToCheckpoint() override;
  /// The index of the highest block that lies still and level, so a continue removes that block too.
  int GetCheckpointHeight() const override;

 private:
  void OnEnable() override;
  void Update() override;

  void GameOver() override;
  void StartMoving(Vec3 position, Vec3 size) override;
  void StartMovingX(Vec3 position, Vec3 size) override;
  void StartMovingZ(Vec3 position, Vec3 size) override;
  void HandleBlock(Enums::HitTypes hit, Vec3 delta) override;
  Block& CreateBlock(Enums::BlockTypes type, Vec3 position, Vec3 size) override;
  void AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 delta, Vec3& targetPosition) override;
  Vec3 GetNextBlockSize(Vec3 size, Vec3 delta, bool& changed) const override;

  Routine CheckTowerFallingTimer();
  bool TowerIsFalling() const;
  bool IsInPlace(int index) const;
  bool BlockIsStable(int index) const;
  void ShakeTower();
  void UnstableTimerExpired();
  void AfterBlockDrop();

  /// The block that was let go last, until it has landed.
  Ref<GameBlock> gameBlock_;
  Tween shakeTween_;
  OptionalClock unstableTimer_;
};

}  // namespace Crownspire::Tower
