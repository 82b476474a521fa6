/*
 * Scrolls a virtual list back and forth and times the update and batching of each frame, for an
 * argument of 20 and of 200. One callback makes a row, another sets its label when it is revealed.
 */
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire {
namespace {

using namespace Kit;

void VirtualListScrolling(benchmark::State& state) {
  Runtime runtime;
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  auto& list = Node()
                   .With<Canvas>()
                   .Add({Make<UI::ScrollOptimizer>("List").Size(1000, 1200)})
                   .InScene()
                   .Get<UI::ScrollOptimizer>();
  // Connected before Init, so that a row revealed during Init gets its label too.
  list.OnElementReveal.Connect(
      nullptr, [](GameObject& row, int index) { Node(row).Get<Text>().SetText(std::to_string(index % 10)); });
  list.Init([] { return Card({Icon("icons/crown", 60), Value(Styles::Body)}); }, static_cast<int>(state.range()));
  DrawList drawn;
  for ([[maybe_unused]] auto frame : state) {
    // The sine keeps the target between 0 and 1000.
    list.View().ScrollTo(500 + 500 * std::sin(static_cast<float>(Time::GameTime())));
    runtime.Step();
    drawn.Begin(0.5f);
    Canvas::DrawAll(drawn);
  }
}
BENCHMARK(VirtualListScrolling)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Crownspire
