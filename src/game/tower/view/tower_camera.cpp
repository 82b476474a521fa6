/*
 * Moves the camera in two ways: Update follows the last block frame by frame during play, and
 * tweens do the larger moves. The hit and cancel events set or clear activeBlockPos_, which
 * decides whether Update has anything to follow. Game over stores the camera's position and starts
 * the pull-back; continuing undoes it from that stored position. Both ways write the same
 * Position, so a tween has to be stopped before something else takes over.
 */
#include "game/tower/view/tower_camera.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/foundation/events/event_manager.h"
#include "game/tower/tower_game_system.h"
#include "game/tower/view/tower_background.h"

namespace Crownspire::Tower {
namespace {

/// At game over the screen is at least this many times as high as the tower.
constexpr float Headroom = 1.48f;
constexpr float ZoomBackTime = 0.5f;
constexpr float BoostFactor = 3;

/// One frame's approach over a distance, which never overshoots in a slow frame.
float Approach(float distance, float gain) {
  // With a gain of 5, a frame of 0.02 s covers a tenth of the distance.
  return std::abs(distance) > TowerCamera::Accuracy ? distance * std::min(Time::DeltaTime() * gain, 1.0f) : 0;
}

}  // namespace

void TowerCamera::Awake() {
  camera_ = GetComponent<Camera3D>();
  place_ = &Transform3D::Of(Object());
  startPos_ = place_->Position;
}

void TowerCamera::OnEnable() {
  Utils::ListenWhileActive(this, &TowerCamera::OnBlockHit);
  Utils::ListenWhileActive(this, &TowerCamera::OnBlockCancel);
  Utils::ListenWhileActive(this, &TowerCamera::OnGameOver);
  Utils::ListenWhileActive(this, &TowerCamera::OnContinueUsed);
}

void TowerCamera::Update() {
  if (!activeBlockPos_ || !TowerGameSystem::Instance()->IsPlaying()) return;
  Vec3& position = place_->Position;
  const float dy = camera_->WorldToViewport(*activeBlockPos_).Y - TargetViewportY;
  if (std::abs(dy) > Accuracy) {
    // Here dy is a share of the screen's height: 0.1 too high means 2 units a second at the
    // default speed, or 6 with the boost, which lasts until the block is on target.
    position.Y += dy * Time::DeltaTime() * CamSpeedY * (boostSpeed_ ? BoostFactor : 1);
  } else {
    boostSpeed_ = false;
  }
  // Equal shifts along X and Z cancel out, while X 1 and Z -1 move the goal by 2.
  position.X += Approach(startPos_.X + activeBlockPos_->X - activeBlockPos_->Z - position.X, CamSpeedX);
  position.Z += Approach(startPos_.Z - position.Z, CamSpeedY);
}

void TowerCamera::MoveToY(float y) {
  tween_.Kill();
  tween_ = MoveTo({startPos_.X, y, startPos_.Z}, MoveAnimationTime, MoveAnimationType);
}

void TowerCamera::OnBlockHit(const Events::BlockHitEvent& event) {
  // A miss passes as height 0, which ends the following and sends the camera back to its starting
  // height.
  FollowIfTall(event.BlockPosition, event.HitType == Enums::HitTypes::Miss ? 0 : event.TowerHeight);
}

void TowerCamera::OnBlockCancel(const Events::BlockCancelEvent& event) {
  FollowIfTall(Transform3D::Of(*event.LastBlock).Position, event.TowerHeight);
}

void TowerCamera::FollowIfTall(Vec3 top, int towerHeight) {
  if (towerHeight > StartMovingAfterHeight) {
    activeBlockPos_ = top;
  } else {
    activeBlockPos_.reset();
    MoveToY(startPos_.Y);
  }
}

void TowerCamera::OnGameOver(const Events::GameOverEvent& event) {
  // Stored before the early return, because OnContinueUsed restores it however low the tower is.
  gameOverPos_ = place_->Position;
  const int count = static_cast<int>(event.Tower.size());
  if (count < StartMovingAfterHeight) return;

  // The top block is left out: it may be the one that is falling.
  float height = 1;
  // For five blocks this adds up indexes 1 to 3.
  for (int index = 1; index < count - 1; ++index) height += Transform3D::Of(*event.Tower[index]).Scale.Y;
  const float scale = count > 1 ? ScaleToFit(*event.Tower[1], *event.Tower[count - 2]) : 1;
  if (scale < 1) ZoomTower(*event.TowerObject, scale, ZoomTime);
  Background->ZoomOut(count, ZoomTime, ZoomEase);

  // A shrunk tower is centred with its headroom: height 20 at scale 0.5 puts the focus at 7.4. One
  // that fits is viewed towards its top, at 20.
  const Vec3 focus{0, scale < 1 ? height * scale * Headroom / 2 : height, 0};
  const float distance = std::max(height * scale, Transform3D::Of(*event.Tower.front()).Scale.X);
  tween_.Kill();
  moveTween_ = MoveTo(focus - place_->Forward() * distance, ZoomTime, ZoomEase);
}

float TowerCamera::ScaleToFit(GameObject& lowest, GameObject& highest) const {
  const auto cornerY = [this](GameObject& block, float side) {
    const Transform3D& place = Transform3D::Of(block);
    return camera_->WorldToViewport(place.WorldPosition() + place.Scale * side).Y;
  };
  // Viewport heights run from 0 to 1 over one screen. Corners at 1.7 and -0.3 span 2 screens, 2.96
  // with headroom, so the scale is about 0.34.
  const float screens = (cornerY(highest, 0.5f) - cornerY(lowest, -0.5f)) * Headroom;
  return screens > 1 ? 1 / screens : 1;
}

void TowerCamera::OnContinueUsed(const Events::ContinueUsedEvent& event) {
  // Killed first, or the pull-back would overwrite the restored position at its next step.
  moveTween_.Kill();
  place_->Position = gameOverPos_;
  activeBlockPos_ = Transform3D::Of(*event.Tower.back()).Position;
  boostSpeed_ = true;
  ZoomTower(*event.Tower.front()->Parent(), 1, ZoomBackTime);
  Background->ZoomIn(ZoomTime, ZoomEase);
}

void TowerCamera::ZoomTower(GameObject& root, float scale, float time) {
  // The earlier zoom is finished before the current scale is read as the start of the new one.
  zoomTween_.Complete();
  Transform3D& place = Transform3D::Of(root);
  const auto apply = [&place](float value) { place.Scale = {value, value, value}; };
  zoomTween_ = Tween::Float(place, place.Scale.X, scale, time, apply).SetEase(ZoomEase).OnComplete([apply, scale] {
    apply(scale);
  });
}

Tween TowerCamera::MoveTo(Vec3 target, float time, Ease ease) {
  // Each step sets the whole position from the start captured here, so other moves made meanwhile
  // are lost.
  const auto apply = [this, from = place_->Position, target](float t) { place_->Position = Lerp(from, target, t); };
  return Tween::Float(*this, 0, 1, time, apply).SetEase(ease);
}

}  // namespace Crownspire::Tower
