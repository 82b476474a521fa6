/*
 * Moves one object by its X position, where 0 is its place and HiddenX lies one width outside. A
 * single tween is kept, and each move kills it first.
 */
#include "game/city_screen/side_buttons/side_slide.h"

#include "engine/core/game_object.h"

namespace Crownspire::UI {

bool SideSlide::IsActive() const {
  // During the delay of SlideIn the object is still inactive, and only the tween tells.
  return object_->IsActiveSelf() || tween_.IsActive();
}

float SideSlide::HiddenX() const {
  // A fixed width is known also while the object is inactive.
  const float width = object_->Transform().FixedSize(0).value();
  // A width of 200 gives -200 on the left and 200 on the right.
  return side_ == Side::Left ? -width : width;
}

void SideSlide::SlideIn(float delay) {
  Park();
  tween_ = Tween::MoveX(*object_, 0, AnimationTime).SetEase(Ease::OutSine).SetDelay(delay);
  // Captures the object, not this, so the callback doesn't depend on where the SideSlide lives.
  tween_.OnStart([object = object_] { object->SetActive(true); });
}

void SideSlide::SlideOut() {
  tween_.Kill();
  object_->Transform().Position.X = 0;
  tween_ = Tween::MoveX(*object_, HiddenX(), AnimationTime).SetEase(Ease::InSine);
  tween_.OnComplete([object = object_] { object->SetActive(false); });
}

void SideSlide::Park() {
  tween_.Kill();
  object_->Transform().Position.X = HiddenX();
}

void SideSlide::Hide() {
  Park();
  object_->SetActive(false);
}

}  // namespace Crownspire::UI
