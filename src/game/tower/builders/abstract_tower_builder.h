#pragma once

#include <optional>
#include <vector>

#include "engine/core/scene_singleton.h"
#include "game/foundation/events/screen_events.h"
#include "game/tower/blocks/block_pool.h"
#include "game/tower/settings/building_settings.h"

namespace Crownspire {
struct Finger;
}

namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Tower {

class PerfectEffect;

/// What the three modes of the tower game share: the sweeping block, the verdict on each drop, streaks, undo, continue
/// and the game's events. Its object is the tower root, the parent of every block.
class AbstractTowerBuilder : public SceneSingleton<AbstractTowerBuilder> {
 public:
  static constexpr float ExtendAnimationTime = 0.2f;
  static constexpr Ease ExtendAnimationType = Ease::OutSine;
  /// While the camera has shrunk the tower below this, nothing can be dropped.
  static constexpr float TargetZoom = 0.99f;
  static constexpr int BlocksPreloadCount = 2;

  const BuildingSettings* Settings = nullptr;
  const TowerSkin* Skin = nullptr;

  /// Builds the ground and starts the first sweep.
  void Init(const Locations::LocationInfo& location);
  /// Undo and continue. The caller checks the price, and the score system takes it.
  virtual void CancelBlock();
  virtual void ReturnToCheckpoint();
  /// The tower height that a continue returns to.
  virtual int GetCheckpointHeight() const;

  /// The ground and the placed blocks, from the bottom.
  const std::vector<Ref<Block>>& Blocks() const { return tower_; }
  int TowerHeight() const { return static_cast<int>(tower_.size()); }
  /// None before the game and after its end.
  Ref<Block> MovingBlock() const { return currentCube_; }
  bool IsCurrentAxisX() const { return isCurrentAxisX_; }
  /// How far the moving block is from the top one.
  Vec3 Delta() const { return currentCube_->Place.Position - prevCube_->Place.Position; }
  virtual bool CanDropBlock() const;
  /// While held, the moving block stays where it is and can't be dropped, so that a lesson can be read first. Let go
  /// under a popup, it waits for the popup to close.
  void HoldSweep(bool held);
  Enums::HitTypes GetHitType(Vec3 delta, Vec3 size) const;
  float GetBlockSpeed() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void GameOver();
  /// Starts the next sweep above a block at that position, along the other axis than the last.
  virtual void StartMoving(Vec3 position, Vec3 size);
  virtual void StartMovingX(Vec3 position, Vec3 size);
  virtual void StartMovingZ(Vec3 position, Vec3 size);
  /// Puts the dropped block on the tower and makes it `prevCube_`, unless it missed.
  virtual void HandleBlock(Enums::HitTypes hit, Vec3 delta) = 0;
  /// Sets `changed` to have the placed block adapted by `AnimateSizeChange`.
  virtual Vec3 GetNextBlockSize(Vec3 size, Vec3 delta, bool& changed) const = 0;
  /// `targetPosition` comes in as the block's own, and goes out as where it will come to rest.
  virtual void AnimateSizeChange(Block& block, Vec3 targetSize, Vec3 delta, Vec3& targetPosition) = 0;
  virtual Block& CreateBlock(Enums::BlockTypes type, Vec3 position, Vec3 size);
  /// Replaces the moving block.
  virtual Block& CreateGameBlock(Vec3 size);

  /// Moves the moving block back and forth along x or z, `reach` to each side of a point above `center`.
  void Sweep(bool alongX, Vec3 center, float reach);
  /// Where the moving block comes to rest if it is put exactly on a top block at that position.
  Vec3 Above(Vec3 position) const;
  bool IsPerfectHit() const { return prevHit_ == Enums::HitTypes::Perfect; }
  /// Whether the Perfect streak is long enough to win back some size.
  bool EarnedGrowth() const { return IsPerfectHit() && streakCount_ >= Settings->ExtendBlockAfterStreak; }
  /// A size after one step of growth on both axes.
  Vec3 Grown(Vec3 size) const;
  /// Fits the block's textures to its present size.
  Block& AdjustBlock(Block& block) const;
  /// Gives the block the skin's colour for the present height.
  Block& Tinted(Block& block) const;
  [[noreturn]] static void ThrowUnknownHit();

  std::vector<Ref<Block>> tower_;
  /// The top of the tower, and the moving block.
  Ref<Block> prevCube_;
  Ref<Block> currentCube_;

 private:
  void OnFingerDown(const Finger& finger);
  void OnPopupShow(const Events::PopupShowEvent& event);
  void OnPopupHide();

  void WarmPool();
  void HandleStreak(Enums::HitTypes hit);
  bool BlockIsSmall(Vec3 size) const;
  void RemoveLastBlock();
  void RemoveMovingBlock();
  /// Takes blocks off down to that height, makes a moving block to suit the new top, and gives its size.
  Vec3 CutBackTo(int height);
  std::vector<GameObject*> TowerObjects() const;

  const Locations::LocationInfo* currentLocation_ = nullptr;
  std::optional<BlockPool> pool_;
  Ref<PerfectEffect> perfectEffect_;
  /// A block that was placed but left too little to go on. It is not part of the tower.
  Ref<Block> deleteBeforeContinue_;
  Tween tween_;
  int streakCount_ = 0;
  Enums::HitTypes prevHit_ = Enums::HitTypes::Normal;
  bool isCurrentAxisX_ = true;
  bool continueUsed_ = false;
  bool inited_ = false;
  bool held_ = false;
  /// A popup other than the lessons' own is open.
  bool underPopup_ = false;
};

}  // namespace Crownspire::Tower
