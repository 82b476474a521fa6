#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <limits>

#include "drive/player.h"
#include "drive/prepared_save.h"
#include "drive/tower_player.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "game/frames.h"

namespace Crownspire {
namespace {

/// Below every canvas's sort order.
constexpr int NoCanvas = std::numeric_limits<int>::min();

void StartGame(Drive::Player& player, std::string_view city) {
  Log::SetConsoleLevel(Log::Level::Warning);
  Drive::WriteSave(player, Drive::SaveRecipe::Rich());
  Drive::OpenTower(player, city);
}

void Stack(Drive::Player& player, int blocks) {
  for (int count = 0; count < blocks; ++count) Drive::Drop(player, 0);
}

void Batch(DrawList& list) {
  list.Begin(0.5f);
  Canvas::DrawAll(list);
}

/// Updates and batches the whole game with a tower of 200 blocks: in play, or all in view at game over. The time is
/// without the physics; "PhysicsMs" is what a frame takes longer with it.
void TowerOf200(benchmark::State& state, const char* city, bool gameOver) {
  Drive::Player player;
  StartGame(player, city);
  Stack(player, 200);
  if (gameOver) Drive::DropMiss(player);
  player.Wait(2);

  DrawList list;
  Batch(list);
  const auto millisecondsPerStep = [&player] {
    constexpr int Frames = 600;
    const auto start = std::chrono::steady_clock::now();
    player.Step(Frames);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / Frames;
  };
  const double withPhysics = millisecondsPerStep();
  GameObject::FindComponent<PhysicsWorld>()->SetEnabled(false);
  state.counters["PhysicsMs"] = withPhysics - millisecondsPerStep();

  for ([[maybe_unused]] auto frame : state) {
    player.Step();
    Batch(list);
  }
  state.counters["DrawCalls"] = list.DrawCallCount();
}
BENCHMARK_CAPTURE(TowerOf200, StackInPlay, "Megapolis", false)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerOf200, StackAtGameOver, "Megapolis", true)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerOf200, PhysicsInPlay, "Italy", false)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerOf200, PhysicsAtGameOver, "Italy", true)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The game-over view of a tall tower, all of it in view: its draw calls, and a whole frame drawn at 540 x 960 and read
/// back, which a window doesn't do.
void TallTowerAtGameOver(benchmark::State& state, const char* city) {
  Drive::Player player;
  StartGame(player, city);
  Stack(player, static_cast<int>(state.range(0)));
  Drive::DropMiss(player);
  player.Wait(2);

  DrawList list;
  Batch(list);
  state.counters["DrawCalls"] = list.DrawCallCount();
  Display::Capture();
  Bench::TimeFrames(state, [&player] {
    player.Step();
    benchmark::DoNotOptimize(Display::Capture());
  });
}
BENCHMARK_CAPTURE(TallTowerAtGameOver, Stack, "Megapolis")
    ->Arg(500)
    ->Arg(600)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TallTowerAtGameOver, Physics, "Italy")
    ->Arg(500)
    ->Arg(600)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The floor of the drawn frames: a window drawn with nothing on it and read back.
void EmptyFrameDrawn(benchmark::State& state) {
  Drive::Player player;
  StartGame(player, "Megapolis");
  Display::Capture(NoCanvas);
  Bench::TimeFrames(state, [] { benchmark::DoNotOptimize(Display::Capture(NoCanvas)); });
}
BENCHMARK(EmptyFrameDrawn)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Plays 100 short games after 10 to warm up, and reports the heap in use before, half way and after.
void TowerReplays(benchmark::State& state, const char* city) {
  Drive::Player player;
  StartGame(player, city);
  DrawList list;
  const auto kilobytesAfter = [&](int games) {
    for (int game = 0; game < games; ++game) {
      Stack(player, 4);
      Drive::Drop(player, 1);
      Drive::DropMiss(player);
      Batch(list);
      Drive::Replay(player);
    }
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
  };
  const double before = kilobytesAfter(10);
  state.counters["HeapKb"] = before;
  for ([[maybe_unused]] auto run : state) {
    state.counters["GrowthKbAt50"] = kilobytesAfter(50) - before;
    state.counters["GrowthKbAt100"] = kilobytesAfter(50) - before;
  }
}
BENCHMARK_CAPTURE(TowerReplays, Stack, "Megapolis")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TowerReplays, Physics, "Italy")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
