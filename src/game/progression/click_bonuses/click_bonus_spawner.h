#pragma once

#include <memory>

#include "base/date_time.h"
#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/economy/optional_clock.h"
#include "game/progression/click_bonuses/click_bonus.h"

namespace Crownspire::Locations {
class IsoSpawner;
}

namespace Crownspire::ClickBonuses {

/// Sends a bonus over the shown city now and then, one at a time. The time of the next one outlasts the run.
class ClickBonusSpawner : public SceneSingleton<ClickBonusSpawner> {
 public:
  void Layout(Node root);

  void CheckSpawnTime();
  /// Waits while anything covers the city.
  void SpawnRandomBonus();
  /// With a set reward, and without the spawn event.
  void SpawnCustomBonus(std::unique_ptr<IClickBonus> bonus);
  void KillObject();
  /// Holds the bonus still for good.
  void PauseTween();
  /// A bonus has left untapped, which halves the wait for the next.
  void ClickBonusNotUsed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnResume() override { CheckSpawnTime(); }
  void Update() override;

  void OnBonusUsed() { ScheduleAfterBonus(false); }
  void ScheduleAfterBonus(bool unused);
  void StartTimerToNextSpawn(DateTime time);

  Ref<Locations::IsoSpawner> spawner_;
  OptionalClock timer_;
  bool spawned_ = false;
};

}  // namespace Crownspire::ClickBonuses
