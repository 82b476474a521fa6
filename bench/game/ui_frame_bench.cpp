#include <benchmark/benchmark.h>

#include "base/files.h"
#include "engine/core/runtime.h"
#include "engine/kit/kit.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/fonts.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

/// Updates, lays out and batches 1,000 visible objects: 250 tiles with a background, an icon and a label each.
/// The argument is how many of the labels change in every frame.
void ThousandUiObjects(benchmark::State& state) {
  Runtime runtime;
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  std::vector<Ref<Text>> labels(250);
  const Node grid = Node("Grid").Stretch().Grid(10, {104, 72}).Gap(2);
  for (Ref<Text>& label : labels) {
    grid.Add({Node("Tile").Add({Node("Face").Stretch().Fill(Colors::Blue, 20), Kit::Icon("icons/coin", 40),
                                Kit::Value(Styles::OutlinedSmall, "1234").Bind(label)})});
  }
  Node("Canvas").With<Canvas>().Add({grid}).InScene();

  DrawList list;
  const std::int64_t shapedBefore = Fonts::ShapeCount();
  for ([[maybe_unused]] auto frame : state) {
    for (int index = 0; index < 250; ++index) {
      labels[index]->SetText(index < state.range(0) ? std::to_string(Time::FrameCount() % 9000) : "1234");
    }
    runtime.Step();
    list.Begin(0.5f);
    Canvas::DrawAll(list);
  }
  state.counters["DrawCalls"] = list.DrawCallCount();
  state.counters["ShapedPerFrame"] = {static_cast<double>(Fonts::ShapeCount() - shapedBefore),
                                      benchmark::Counter::kAvgIterations};
}
BENCHMARK(ThousandUiObjects)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
