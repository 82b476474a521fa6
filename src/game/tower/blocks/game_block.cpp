#include "game/tower/blocks/game_block.h"

#include <algorithm>

namespace Crownspire::Tower {
namespace {

/// `MinY` can be in view, so a block fades over the last of its fall.
constexpr float FadeDistance = 6;

}  // namespace

void GameBlock::Awake() {
  block_.Body()->FirstContact.Connect(this, [this] { AfterDrop.Emit(); });
}

void GameBlock::Update() {
  const float y = block_.Place.WorldPosition().Y;
  block_.Box.Tint.A = std::clamp((y - MinY) / FadeDistance, 0.0f, 1.0f);
  if (y < MinY) Object().SetActive(false);
}

}  // namespace Crownspire::Tower
