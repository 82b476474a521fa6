#include <benchmark/benchmark.h>

#include <chrono>

#include "base/json.h"
#include "drive/player.h"
#include "drive/prepared_save.h"
#include "engine/core/time.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/saves/save_system.h"

namespace Crownspire {
namespace {

/// Megapolis on screen, with every city built, all wonders standing and all improvements taken.
void StartFullGame(Drive::Player& player, int level) {
  Log::SetConsoleLevel(Log::Level::Error);
  Saves::OnlineSaveData save = Drive::MakeSave({.Crowns = 50, .Level = level, .Wonders = 12}, player.TrueTime());
  for (Saves::LocationSaveData& city : save.Locations) city.ImprovementsRanges = {-1, 1000};
  WriteSave(player, save);
  OpenCity(player, "Megapolis");
}

/// All that a save to every store does on the main thread, short of the disk.
void PrepareAndEncodeSave(benchmark::State& state) {
  Drive::Player player;
  StartFullGame(player, 500);
  for (auto _ : state) {
    const Saves::OnlineSaveData save = Saves::SaveSystem::Instance()->PrepareSave();
    benchmark::DoNotOptimize(Files::Seal(save.ToBinary()));
    benchmark::DoNotOptimize(save.ToJson().Dump());
  }
}
BENCHMARK(PrepareAndEncodeSave)->Unit(benchmark::kMillisecond);

void PriceAThousandLevels(benchmark::State& state) {
  Drive::Player player;
  StartFullGame(player, 0);
  const auto& upgrade = *Locations::BuildingsPool::Instance()->GetAllUserBuildgins().back()->UpgradeComponent();
  double price = 0;
  int levels = 0;
  for (auto _ : state) benchmark::DoNotOptimize(levels = upgrade.GetMaxLevelForCost(Time::UtcNow(), 1e300, price));
  state.counters["levels"] = levels;
}
BENCHMARK(PriceAThousandLevels)->Unit(benchmark::kMicrosecond);

/// The time is the return from a day away together with the frames until the income is paid, without drawing.
void ComeBackAfterADay(benchmark::State& state) {
  Drive::Player player;
  StartFullGame(player, 500);
  std::chrono::duration<double, std::milli> worst{};
  for (auto _ : state) {
    player.SetFocused(false);
    const auto left = std::chrono::steady_clock::now();
    player.Away(86'400);
    player.Step(5);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - left;
    state.SetIterationTime(elapsed.count());
    worst = std::max<decltype(worst)>(worst, elapsed);
  }
  state.counters["worst_ms"] = worst.count();
}
BENCHMARK(ComeBackAfterADay)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
