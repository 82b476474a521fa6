#pragma once

#include "base/formula.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace Crownspire::Tower {

/// The tuning of one city's tower game. Lengths are in tower units, speeds in tower units a second. The
/// camera and the physics suit the shipped cities, whose blocks are 1 high, so each of them sets every length.
struct BuildingSettings {
  /// The first block's width, height and depth, and the most that a block grows to.
  Vec3 StartSize{650, 100, 650};
  float GroundHeight = 300;
  /// A narrower block ends the game.
  float MinBlockSize = 20;
  /// The largest offsets that are still Perfect and Good.
  float PerfectDelta = 20;
  float GoodDelta = 40;
  float StartBlockSpeed = 600;
  Ease MovingEaseType = Ease::Linear;
  float SpeedPerBlock = 20;
  float SpeedPerStreak = 10;
  /// How far beyond the block's size a sweep reaches on each side.
  float AnimationDelta = 100;
  /// From this many Perfect hits in a row, each one grows the block by `ExtendSize`.
  int ExtendBlockAfterStreak = 5;
  float ExtendSize = 50;
  /// The blocks between two points that a game can continue from.
  int CheckpointEvery = 5;
  /// The coins for a hit, by the number of blocks placed.
  Utils::Formula NormalHitCoins{"x"};
  Utils::Formula GoodHitCoins{"x"};
  Utils::Formula PerfectHitCoins{"x"};

  static BuildingSettings FromJson(const Json& json);
};

}  // namespace Crownspire::Tower
