#include "game/tower/blocks/block.h"

namespace Crownspire::Tower {

void Block::AnimateTo(Vec3 position, Vec3 size, float seconds, Ease ease) {
  // Added to the end and not blended, so that an axis that doesn't change keeps its value to the bit.
  const auto apply = [this, position, size, way = Place.Position - position, growth = Place.Scale - size](float left) {
    Place.Position = position + way * left;
    Place.Scale = size + growth * left;
  };
  animation_.Kill();
  animation_ = Tween::Float(*this, 1, 0, seconds, apply).SetEase(ease);
}

}  // namespace Crownspire::Tower
