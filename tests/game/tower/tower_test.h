#pragma once

#include "drive/prepared_save.h"
#include "drive/tower_player.h"
#include "game/economy/score/score_system.h"
#include "game/support/game_test.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::Tower {

/// A game in one city's tower, with no bonuses, and with gems to spend.
class TowerTest : public GameTest {
 protected:
  static constexpr int StartGems = 1000;

  void Open(std::string_view city, int gems = StartGems) {
    Drive::WriteSave(*this, Drive::SaveRecipe{.Gems = gems});
    Drive::OpenTower(*this, city);
  }

  static AbstractTowerBuilder& Builder() { return *AbstractTowerBuilder::Instance(); }
  static Utils::ScoreSystem& Score() { return *Utils::ScoreSystem::Instance(); }
  static bool IsPlaying() { return TowerGameSystem::Instance()->IsPlaying(); }
  static Pose& Top() { return Builder().Blocks().back()->Place; }
  static Pose& Moving() { return Builder().MovingBlock()->Place; }

  /// Drops at exactly that offset, which no timing could hit, and lets the block settle.
  void DropExactly(float offset) {
    WaitUntil("a block to drop", [] { return Builder().CanDropBlock(); });
    float Vec3::*axis = Builder().IsCurrentAxisX() ? &Vec3::X : &Vec3::Z;
    Moving().Position.*axis = Top().Position.*axis + offset;
    TapAt({0, 150});
    Wait(0.25);
  }
};

MATCHER_P(IsNear, expected, "") {
  *result_listener << "it is (" << arg.X << ", " << arg.Y << ", " << arg.Z << ")";
  return (arg - expected).Length() < 1e-3f;
}

}  // namespace Crownspire::Tower
