/*
 * Times whole UI frames without drawing them: a grid of cards whose labels tick, and a virtual
 * list that scrolls. Both benchmarks build their scene first and then hand RunFrames the work that
 * is particular to them, so they share one loop and one draw call counter.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "base/files.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire {
namespace {

using namespace Kit;

/// Sets its label in every frame, as the city's cards do; the text changes once a second.
class Ticker : public Component {
 public:
  // The phase, in frames, spreads the text changes. Card 0 changes at frame 60 and card 1 at frame
  // 59, so with 250 cards four or five labels change in each frame rather than all at once.
  explicit Ticker(int phase) : phase_(phase) {}

 private:
  void Update() override { GetComponent<Text>()->SetText(std::to_string((Time::FrameCount() + phase_) / 60)); }

  int phase_;
};

void RunFrames(benchmark::State& state, Runtime& runtime, const std::function<void()>& eachFrame) {
  DrawList list;
  for ([[maybe_unused]] auto frame : state) {
    // Runs before the step, so that the same frame takes up what it changes.
    eachFrame();
    runtime.Step();
    list.Begin(0.5f);
    Canvas::DrawAll(list);
  }
  state.counters["draw_calls"] = list.DrawCallCount();
}

/// 250 cards of four objects each, all on screen.
void ThousandUiObjects(benchmark::State& state) {
  Runtime runtime;
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  const Node grid = Node().With<Canvas>().Grid(10, {0, 72}).Gap(4);
  for (int card = 0; card < 250; ++card) {
    grid.Add({Column({Icon("icons/coin", 24), Value({24, Colors::Ink}).With<Ticker>(card), ProgressBar(Colors::Green, 12)}, 0).Fill(Colors::White, 12)});
  }
  grid.InScene();
  // Nothing to do here, as the tickers set their labels during the step.
  RunFrames(state, runtime, [] {});
}
BENCHMARK(ThousandUiObjects)->Unit(benchmark::kMillisecond);

void VirtualListScrolling(benchmark::State& state) {
  Runtime runtime;
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  auto& list = Node().With<Canvas>().Add({Make<UI::ScrollOptimizer>("List").Size(1000, 1200)}).InScene().Get<UI::ScrollOptimizer>();
  list.OnElementReveal.Connect(nullptr, [](GameObject& row, int index) { Node(row).Get<Text>().SetText(std::to_string(index % 10)); });
  list.Init([] { return Card({Icon("icons/crown", 60), Value(Styles::Body)}); }, static_cast<int>(state.range()));
  RunFrames(state, runtime, [&] { list.View().ScrollTo(500 + 500 * std::sin(static_cast<float>(Time::GameTime()))); });
}
BENCHMARK(VirtualListScrolling)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}
}
