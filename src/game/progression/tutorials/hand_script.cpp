/*
 * Swings the hand between its resting place and a point 60 units back against its direction; a
 * kill restores the resting place, so enabling it again never starts from mid-swing.
 */
#include "game/progression/tutorials/hand_script.h"

namespace Crownspire::Tutorials {
namespace {

constexpr float Distance = 60;
constexpr float AnimationTime = 0.4f;

}  // namespace

void HandScript::OnEnable() {
  tween_ = Tween::Move(Object(), Transform().Position - direction_ / direction_.Length() * Distance, AnimationTime)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo)
               .OnKill([this] { Transform().Position = startPosition_; });
}

}  // namespace Crownspire::Tutorials
