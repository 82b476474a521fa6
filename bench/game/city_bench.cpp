#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "drive/prepared_save.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

/// Megapolis with all its buildings and all wonders, and the build tab open on the dearest multiplier to work out.
void OpenBuildTab(Drive::Player& player) {
  Log::SetConsoleLevel(Log::Level::Warning);
  Drive::SaveRecipe recipe = Drive::SaveRecipe::Rich();
  recipe.Wonders = 12;
  Drive::WriteSave(player, recipe);
  Drive::OpenCity(player, "Megapolis");
  for (const char* button : {"Building_Button", "Multiplier", "Multiplier", "Multiplier"}) {
    player.WaitFor(button);
    player.Tap(button);
  }
  player.Wait(5);
}

/// Update, layout and batching.
void CityWithBuildTab(benchmark::State& state) {
  Drive::Player player;
  OpenBuildTab(player);
  DrawList list;
  for ([[maybe_unused]] auto frame : state) {
    player.Step();
    list.Begin(0.5f);
    Canvas::DrawAll(list);
  }
  state.counters["DrawCalls"] = list.DrawCallCount();
}
BENCHMARK(CityWithBuildTab)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The same with the drawing at 540 x 960. It includes reading the picture back, which a window doesn't do.
void CityWithBuildTabRendered(benchmark::State& state) {
  Drive::Player player;
  OpenBuildTab(player);
  Display::Capture();
  for ([[maybe_unused]] auto frame : state) {
    player.Step();
    benchmark::DoNotOptimize(Display::Capture());
  }
}
BENCHMARK(CityWithBuildTabRendered)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
