#pragma once

#include <optional>

#include "engine/core/scene_singleton.h"
#include "engine/scene3d/camera3d.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/tower_events.h"

namespace Crownspire::Tower {

class TowerBackground;

/// Climbs with the tower, and at game over pulls back to frame all of it, shrinking a tower that wouldn't fit.
class TowerCamera : public SceneSingleton<TowerCamera> {
 public:
  static constexpr float Accuracy = 0.01f;
  static constexpr float ZoomTime = 1;
  static constexpr Ease ZoomEase = Ease::OutSine;

  /// Where on the screen the top block is kept, from the bottom.
  float TargetViewportY = 0.3f;
  int StartMovingAfterHeight = 4;
  float MoveAnimationTime = 0.5f;
  float CamSpeedY = 20;
  float CamSpeedX = 5;
  Ease MoveAnimationType = Ease::OutSine;
  Ref<TowerBackground> Background;

  void MoveToY(float y);

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnBlockHit(const Events::BlockHitEvent& event);
  void OnBlockCancel(const Events::BlockCancelEvent& event);
  void OnGameOver(const Events::GameOverEvent& event);
  void OnContinueUsed(const Events::ContinueUsedEvent& event);

  void FollowIfTall(Vec3 top, int towerHeight);
  /// The scale at which the tower between these two blocks fills its share of the screen; 1 if it fits as it is.
  float ScaleToFit(GameObject& lowest, GameObject& highest) const;
  void ZoomTower(GameObject& root, float scale, float time);
  Tween MoveTo(Vec3 target, float time, Ease ease);

  Ref<Camera3D> camera_;
  Ref<Transform3D> place_;
  Tween tween_;
  Tween moveTween_;
  Tween zoomTween_;
  Vec3 startPos_;
  Vec3 gameOverPos_;
  std::optional<Vec3> activeBlockPos_;
  bool boostSpeed_ = false;
};

}  // namespace Crownspire::Tower
