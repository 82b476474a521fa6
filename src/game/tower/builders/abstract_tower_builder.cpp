/*
 * Runs a tower game from the ground up. Init sets the scene and starts a sweep; an accepted tap
 * then stops the block, rates its offset, lets HandleBlock place it, and either ends the game or
 * starts the next sweep on the other axis. tower_ holds the placed blocks from the ground up,
 * prevCube_ the one to land on and currentCube_ the moving one, which is null once the game is
 * over. CancelBlock and ReturnToCheckpoint cut the tower back and start a sweep again.
 */
#include "game/tower/builders/abstract_tower_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/tower/tower_game_system.h"
#include "game/tower/view/perfect_effect.h"

namespace Crownspire::Tower {

using Enums::BlockTypes;
using Enums::HitTypes;
using Utils::AnalyticsProgressionStatus;

void AbstractTowerBuilder::OnEnable() {
  Touch::Get().FingerDown.Connect(this, [this](const Finger& finger) { OnFingerDown(finger); });
  Utils::ListenWhileActive(this, &AbstractTowerBuilder::OnPopupShow);
  Utils::ListenWhileActive<Events::PopupHideEvent>(this, &AbstractTowerBuilder::OnPopupHide);
}

void AbstractTowerBuilder::OnDisable() {
  Touch::Get().FingerDown.Disconnect(this);
}

// The location must outlive the builder, which keeps a pointer to it. inited_ is set last, so taps
// are refused until the scene is complete.
void AbstractTowerBuilder::Init(const Locations::LocationInfo& location) {
  currentLocation_ = &location;
  Settings = location.BuilderSettings;
  Skin = location.Skin.get();
  pool_.emplace(*Settings, *Skin, location.GameMode == Enums::GameMode::Physics);
  perfectEffect_ = &Object().AddComponent<PerfectEffect>(*Skin);
  WarmPool();

  const Vec3 size = Settings->StartSize;
  const Vec3 groundSize{size.X, Settings->GroundHeight, size.Z};
  // Two ground blocks lie end to end below zero: with a GroundHeight of 2 their centres are at -3
  // and -1, and the upper one's top is at 0. Only that one enters tower_.
  AdjustBlock(CreateBlock(BlockTypes::Ground, {0, -1.5f * groundSize.Y, 0}, groundSize));
  prevCube_ = &AdjustBlock(CreateBlock(BlockTypes::Ground, {0, -0.5f * groundSize.Y, 0}, groundSize));
  tower_ = {prevCube_};
  currentCube_ = &CreateGameBlock(size);

  Utils::TriggerEvent(Events::GameStartEvent{&location, TowerGameSystem::Instance()->ChallengeMode});
  Utils::AnalyticsSystem::Instance()->NewProgressionEvent(AnalyticsProgressionStatus::Start,
                                                          Utils::AnalyticsNames::TowerName, location.Name);
  StartMovingX(prevCube_->Place.Position, groundSize);
  inited_ = true;
}

void AbstractTowerBuilder::WarmPool() {
  std::vector<Block*> blocks;
  for (int height = 1; height <= BlocksPreloadCount; ++height) {
    for (const BlockTypes type : {BlockTypes::Tower, BlockTypes::Falling}) {
      blocks.push_back(&pool_->Spawn(type, height, {}, Settings->StartSize, Object()));
    }
  }
  // Returned after all are spawned; returning them one at a time would let a pool hand out the
  // same object again instead of making more.
  for (Block* block : blocks) block->ReturnToPool();
}

bool AbstractTowerBuilder::CanDropBlock() const {
  return inited_ && !held_ && Transform3D::Of(Object()).Scale.X >= TargetZoom &&
         TowerGameSystem::Instance()->IsPlaying();
}

// Letting go resumes the sweep only if no popup covers the game, and OnPopupHide in turn leaves a
// held sweep paused.
void AbstractTowerBuilder::HoldSweep(bool held) {
  held_ = held;
  if (held || underPopup_) {
    tween_.Pause();
  } else {
    tween_.Play();
  }
}

void AbstractTowerBuilder::OnPopupShow(const Events::PopupShowEvent& event) {
  // The tower's lessons are a popup that stays up for the whole game; a lesson that must hold the block holds it.
  underPopup_ = event.Screen != Enums::Popups::Tutorial;
  tween_.Pause();
}

void AbstractTowerBuilder::OnPopupHide() {
  underPopup_ = false;
  if (!held_) tween_.Play();
}

void AbstractTowerBuilder::OnFingerDown(const Finger& finger) {
  if (finger.IsOverUi || !CanDropBlock()) return;
  tween_.Kill();
  const Vec3 delta = Delta();
  if (BlockIsSmall(prevCube_->Place.Scale)) return GameOver();

  // Rated before HandleBlock, which may replace the current block. On a hit the code below takes
  // prevCube_ for the block just placed, so HandleBlock must leave it there.
  const HitTypes hit = GetHitType(delta, currentCube_->Place.Scale);
  HandleBlock(hit, delta);
  if (hit == HitTypes::Miss) return GameOver();
  HandleStreak(hit);

  bool changed = false;
  const Vec3 size = GetNextBlockSize(prevCube_->Place.Scale, delta, changed);
  Vec3 position = prevCube_->Place.Position;
  if (changed) AnimateSizeChange(*prevCube_, size, delta, position);
  // The stub isn't in tower_ yet, so CutBackTo wouldn't find it; it is remembered for
  // ReturnToCheckpoint to remove.
  if (BlockIsSmall(size)) {
    deleteBeforeContinue_ = prevCube_;
    return GameOver();
  }

  // The tower grows first, because the next block's look, its speed and the event all depend on
  // the height.
  tower_.push_back(prevCube_);
  currentCube_ = &CreateGameBlock(size);
  Utils::TriggerEvent(Events::BlockHitEvent{Settings, hit, position, size, TowerHeight(), streakCount_,
                                            TowerGameSystem::Instance()->ChallengeMode});
  StartMoving(position, size);
  if (hit == HitTypes::Perfect) perfectEffect_->Play(position, size, streakCount_);
}

// A miss needs an offset beyond the block's full size on one axis. Otherwise the larger offset
// counts: with PerfectDelta 0.1 and GoodDelta 0.3, 0.1 is perfect, 0.3 is still good and 0.31 is
// normal.
HitTypes AbstractTowerBuilder::GetHitType(Vec3 delta, Vec3 size) const {
  if (std::abs(delta.X) > size.X || std::abs(delta.Z) > size.Z) return HitTypes::Miss;
  const float offset = std::max(std::abs(delta.X), std::abs(delta.Z));
  if (offset > Settings->GoodDelta) return HitTypes::Normal;
  return offset > Settings->PerfectDelta ? HitTypes::Good : HitTypes::Perfect;
}

// Counts equal ratings in a row: Good, Good, Perfect gives 1, 2, 1, and Normal resets to 0. A miss
// ends the game before it gets here.
void AbstractTowerBuilder::HandleStreak(HitTypes hit) {
  if (hit == HitTypes::Normal) {
    streakCount_ = 0;
  } else {
    streakCount_ = hit == prevHit_ ? streakCount_ + 1 : 1;
  }
  prevHit_ = hit;
}

bool AbstractTowerBuilder::BlockIsSmall(Vec3 size) const {
  return size.X < Settings->MinBlockSize || size.Z < Settings->MinBlockSize;
}

// Growth stops at the starting size: with StartSize 3 and ExtendSize 0.5, a side of 2.8 becomes 3.
Vec3 AbstractTowerBuilder::Grown(Vec3 size) const {
  return {std::min(size.X + Settings->ExtendSize, Settings->StartSize.X), size.Y,
          std::min(size.Z + Settings->ExtendSize, Settings->StartSize.Z)};
}

float AbstractTowerBuilder::GetBlockSpeed() const {
  const float speed = Settings->StartBlockSpeed + Settings->SpeedPerBlock * static_cast<float>(TowerHeight()) +
                      Settings->SpeedPerStreak * static_cast<float>(streakCount_);
  const double slowdown = Locations::ModificatorSystem::Instance()->GetModsValueOnLocation(
      Enums::ModificatorTypes::SlowdownBlocks, *currentLocation_, Time::UtcNow());
  // The modifier is a divisor, so 1.25 turns a speed of 4 into 3.2.
  return speed / static_cast<float>(slowdown);
}

void AbstractTowerBuilder::StartMoving(Vec3 position, Vec3 size) {
  if (isCurrentAxisX_) {
    StartMovingZ(position, size);
  } else {
    StartMovingX(position, size);
  }
}

// Swings about zero on x and lines up with the block below on z. The reach comes from the starting
// size, so a narrower block has just as far to go.
void AbstractTowerBuilder::StartMovingX(Vec3 position, Vec3 /*size*/) {
  Sweep(true, {0, position.Y, position.Z}, Settings->StartSize.X + Settings->AnimationDelta);
}

void AbstractTowerBuilder::StartMovingZ(Vec3 position, Vec3 /*size*/) {
  Sweep(false, {position.X, position.Y, 0}, Settings->StartSize.Z + Settings->AnimationDelta);
}

// The tween writes straight into the current block's position, so it has to be killed before that
// block is pooled, as RemoveMovingBlock does. One pass takes 2.5 seconds for a reach of 5 at speed
// 4.
void AbstractTowerBuilder::Sweep(bool alongX, Vec3 center, float reach) {
  isCurrentAxisX_ = alongX;
  Vec3& position = currentCube_->Place.Position;
  position = Above(center);
  float& moving = alongX ? position.X : position.Z;
  const float from = moving + reach;
  const float to = moving - reach;
  moving = from;
  tween_.Kill();
  tween_ = Tween::Float(*this, from, to, 2 * reach / GetBlockSpeed(), [&moving](float value) { moving = value; });
  tween_.SetEase(Settings->MovingEaseType).SetLoops(-1, LoopType::Yoyo);
  if (held_) tween_.Pause();
}

Vec3 AbstractTowerBuilder::Above(Vec3 position) const {
  return position + Vec3{0, (prevCube_->Place.Scale.Y + currentCube_->Place.Scale.Y) / 2, 0};
}

void AbstractTowerBuilder::GameOver() {
  RemoveMovingBlock();
  const bool isBest = Utils::ScoreSystem::Instance()->GetBestScore(currentLocation_->Name) < TowerHeight() - 1;
  Utils::TriggerEvent(Events::GameOverEvent{TowerObjects(), &Object(), continueUsed_, isBest,
                                            TowerGameSystem::Instance()->ChallengeMode});
  Utils::AnalyticsSystem::Instance()->NewProgressionEvent(
      AnalyticsProgressionStatus::Complete, Utils::AnalyticsNames::TowerName, currentLocation_->Name, TowerHeight());
}

void AbstractTowerBuilder::CancelBlock() {
  if (TowerHeight() <= 1 || !TowerGameSystem::Instance()->IsPlaying()) return;
  const Vec3 size = CutBackTo(TowerHeight() - 1);
  Utils::TriggerEvent(Events::BlockCancelEvent{.TowerHeight = TowerHeight(), .LastBlock = &prevCube_->Object()});
  StartMoving(prevCube_->Place.Position, size);
}

// Rounds down to a multiple of CheckpointEvery, but not below 1: with 10, a height of 27 gives 20
// and 7 gives 1.
int AbstractTowerBuilder::GetCheckpointHeight() const {
  return std::max(TowerHeight() - TowerHeight() % Settings->CheckpointEvery, 1);
}

void AbstractTowerBuilder::ReturnToCheckpoint() {
  if (const Ref<Block> stub = std::exchange(deleteBeforeContinue_, nullptr)) stub->ReturnToPool();
  const Vec3 size = CutBackTo(std::max(GetCheckpointHeight(), 1));
  continueUsed_ = true;
  // Sent after the cut, so it lists the blocks that remain; falling pieces listen for it and go
  // back to their pool.
  Utils::TriggerEvent(Events::ContinueUsedEvent{TowerObjects(), TowerHeight()});
  StartMoving(prevCube_->Place.Position, size);
}

// The height must be at least 1, since the last block left becomes the one to land on.
Vec3 AbstractTowerBuilder::CutBackTo(int height) {
  while (TowerHeight() > height) RemoveLastBlock();
  prevCube_ = tower_.back();
  // The ground has a height of its own, so a tower cut back to it takes StartSize and not the
  // ground's scale.
  const Vec3 size = TowerHeight() < 2 ? Settings->StartSize : prevCube_->Place.Scale;
  currentCube_ = &CreateGameBlock(size);
  return size;
}

void AbstractTowerBuilder::RemoveLastBlock() {
  tower_.back()->ReturnToPool();
  tower_.pop_back();
}

// The pointer is cleared as the block is returned, so a second call, as when a continue follows
// GameOver, doesn't return it twice.
void AbstractTowerBuilder::RemoveMovingBlock() {
  tween_.Kill();
  if (const Ref<Block> moving = std::exchange(currentCube_, nullptr)) moving->ReturnToPool();
}

Block& AbstractTowerBuilder::CreateBlock(BlockTypes type, Vec3 position, Vec3 size) {
  return pool_->Spawn(type, TowerHeight(), position, size, Object());
}

// The block sits at the origin until Sweep places it, so a StartMoving call has to follow.
Block& AbstractTowerBuilder::CreateGameBlock(Vec3 size) {
  RemoveMovingBlock();
  return CreateBlock(BlockTypes::Game, {}, size);
}

// Make mapped the atlas for StartSize, so a block of another size needs it drawn again.
Block& AbstractTowerBuilder::AdjustBlock(Block& block) const {
  block.Textures.DrawBaseTextures(block.Place.Scale);
  return block;
}

Block& AbstractTowerBuilder::Tinted(Block& block) const {
  block.Box.Tint = Skin->GetColor(TowerHeight());
  return block;
}

std::vector<GameObject*> AbstractTowerBuilder::TowerObjects() const {
  std::vector<GameObject*> objects;
  for (const Ref<Block>& block : tower_) objects.push_back(&block->Object());
  return objects;
}

void AbstractTowerBuilder::ThrowUnknownHit() {
  throw std::logic_error("Something wrong in HandleBlock");
}

}  // namespace Crownspire::Tower
