#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "game/built_city.h"
#include "game/frames.h"

namespace Crownspire {
namespace {

/// Megapolis with all its buildings and all wonders, and the build tab open on the dearest multiplier to work out.
void OpenBuildTab(Drive::Player& player) {
  Bench::OpenBuiltMegapolis(player);
  for (const char* button : {"Building_Button", "Multiplier", "Multiplier", "Multiplier"}) {
    player.WaitFor(button);
    player.Tap(button);
  }
  player.Wait(5);
}

void StepAndBatch(benchmark::State& state, Drive::Player& player) {
  DrawList list;
  Bench::TimeFrames(state, [&] {
    player.Step();
    list.Begin(0.5f);
    Canvas::DrawAll(list);
  });
  state.counters["DrawCalls"] = list.DrawCallCount();
}

/// Update, layout and batching.
void CityWithBuildTab(benchmark::State& state) {
  Drive::Player player;
  OpenBuildTab(player);
  StepAndBatch(state, player);
}
BENCHMARK(CityWithBuildTab)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The floor of the build tab's frame: the same city with no tab open.
void CityWithoutTab(benchmark::State& state) {
  Drive::Player player;
  Bench::OpenBuiltMegapolis(player);
  player.Wait(5);
  StepAndBatch(state, player);
}
BENCHMARK(CityWithoutTab)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The same with the drawing at 540 x 960. It includes reading the picture back, which a window doesn't do.
void CityWithBuildTabRendered(benchmark::State& state) {
  Drive::Player player;
  OpenBuildTab(player);
  Display::Capture();
  Bench::TimeFrames(state, [&player] {
    player.Step();
    benchmark::DoNotOptimize(Display::Capture());
  });
}
BENCHMARK(CityWithBuildTabRendered)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
