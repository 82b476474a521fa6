#include "drive/tower_player.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "drive/inspector.h"
#include "drive/player.h"
#include "drive/prepared_save.h"
#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "engine/ui/canvas.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::Drive {
namespace {

using Tower::AbstractTowerBuilder;

constexpr Vec2 Sky{0, 150};
/// How far off a drop may be at first, and how much more with each second of waiting.
constexpr float Tolerance = 0.07f;
constexpr float TolerancePerSecond = 0.02f;
/// Passes over the offset after which the nearest point met so far is good enough.
constexpr int PassesBeforeNearest = 8;
constexpr float NearestSlack = 0.001f;

/// None until a tap on the sky would drop a block.
const AbstractTowerBuilder* ReadyBuilder() {
  const Ref<AbstractTowerBuilder> builder = AbstractTowerBuilder::Instance();
  if (!builder) return nullptr;
  if (!Tower::TowerGameSystem::Instance()->IsPlaying()) throw StepFailed("the game is over");
  return builder->CanDropBlock() && Canvas::HitTest(Sky) == nullptr ? builder.Get() : nullptr;
}

}  // namespace

void OpenTower(Player& player, std::string_view city) {
  OpenCity(player, city);
  player.Wait(1);
  Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::TowerSceneName);
  player.WaitUntil("the tower", [] { return ReadyBuilder() != nullptr; });
}

void Drop(Player& player, float offset) {
  const double start = Time::GameTime();
  // The frames sample the sweep at fixed steps. When a sweep lasts a whole number of frames, every pass meets the same
  // points, and none of them may come within the tolerance: then the nearest of them is as close as a tap can get.
  std::optional<float> lastSide;
  float nearestPass = std::numeric_limits<float>::infinity();
  int passes = 0;
  player.WaitUntil("the block at that offset", [&] {
    const AbstractTowerBuilder* builder = ReadyBuilder();
    if (builder == nullptr) return false;
    const float side = (builder->IsCurrentAxisX() ? builder->Delta().X : builder->Delta().Z) - offset;
    const float error = std::abs(side);
    if (lastSide && (*lastSide < 0) != (side < 0)) {
      ++passes;
      nearestPass = std::min({nearestPass, error, std::abs(*lastSide)});
    }
    lastSide = side;
    const bool seenEnough = passes >= PassesBeforeNearest && error <= nearestPass + NearestSlack;
    return error <= builder->GetBlockSpeed() * Time::FrameTime / 2 &&
           (error <= Tolerance + TolerancePerSecond * (Time::GameTime() - start) || seenEnough);
  });
  player.TapAt(Sky);
}

void DropMiss(Player& player) {
  player.WaitUntil("the block clear of the tower", [] {
    const AbstractTowerBuilder* builder = ReadyBuilder();
    return builder != nullptr &&
           builder->GetHitType(builder->Delta(), builder->MovingBlock()->Place.Scale) == Enums::HitTypes::Miss;
  });
  player.TapAt(Sky);
}

void Replay(Player& player) {
  const Ref<AbstractTowerBuilder> lost = AbstractTowerBuilder::Instance();
  player.WaitFor("Back_Button");
  player.Wait(Touch::TapThreshold);
  player.TapAt(Sky);
  player.Wait(0.2);
  if (FindVisible("InterstitialAd") != nullptr) {
    player.WaitFor("CloseAd");
    player.Tap("CloseAd");
  }
  player.WaitUntil("a new game", [lost] { return !lost; });
}

}  // namespace Crownspire::Drive
