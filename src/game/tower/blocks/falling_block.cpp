/*
 * Runs the short life of a loose piece, which fades and then goes back to its pool. Either the
 * timer or a drop below MinYForHide starts the fade; a used continue returns the piece at once.
 * Pieces are reused, so OnEnable restores the tint and the timer.
 */
#include "game/tower/blocks/falling_block.h"

#include "engine/core/time.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/tower_events.h"

namespace Crownspire::Tower {
namespace {

/// In tower units and radians a second.
constexpr float DriftSpeed = 1.6f;
constexpr float TumbleSpeed = 2.2f;

}  // namespace

void FallingBlock::Awake() {
  startColor_ = block_.Box.Tint;
  timer_.OnExpired = [this] { FadeOut(); };
}

void FallingBlock::OnEnable() {
  block_.Box.Tint = startColor_;
  timer_.Reset(HideTime);
  timer_.Unpause();
  Utils::ListenWhileActive<Events::ContinueUsedEvent>(this, &FallingBlock::ReturnToPool);
}

void FallingBlock::OnDisable() {
  timer_.Pause();
  tween_.Kill();
}

void FallingBlock::Update() {
  if (block_.Place.WorldPosition().Y < MinYForHide) FadeOut();
  timer_.Advance(Time::DeltaTime());
}

// The overhang needs a horizontal part, since it is divided by its length. For {2, 1, 0} outward
// is {1, 0, 0}: the piece drifts at 1.6 along x and spins at -2.2 about z, its top leaning
// outward.
void FallingBlock::TipOver(Vec3 overhang) {
  overhang.Y = 0;
  const Vec3 outward = overhang / overhang.Length();
  block_.Body()->Velocity = outward * DriftSpeed;
  block_.Body()->AngularVelocity = Cross({0, 1, 0}, outward) * TumbleSpeed;
}

void FallingBlock::FadeOut() {
  // A paused timer marks a fade under way; without this test Update would restart the tween every
  // frame below MinYForHide.
  if (timer_.IsPaused()) return;
  timer_.Pause();
  tween_ = Tween::Float(*this, startColor_.A, 0, FadeTime, [this](float alpha) { block_.Box.Tint.A = alpha; });
  tween_.SetEase(FadeType).OnComplete([this] { ReturnToPool(); });
}

}  // namespace Crownspire::Tower
