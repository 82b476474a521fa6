/*
 * Times two small operations, evaluating a formula and delivering an event to one listener, and
 * reports through Measure what each allocates.
 */
#include "base/formula.h"
#include "game/allocations.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"

namespace Crownspire::Bench {
namespace {

void FormulaValue(benchmark::State& state, const char* text) {
  const Utils::Formula formula(text);
  int level = 0;
  // The level cycles through 0 to 499, so successive calls get different inputs.
  Measure(state, [&] { benchmark::DoNotOptimize(formula.GetDoubleValue(++level % 500)); });
}
BENCHMARK_CAPTURE(FormulaValue, Power, "20*x^0.75");
BENCHMARK_CAPTURE(FormulaValue, Exponential, "10*1.15^(x)");

struct GemCounter : Component {
  void OnEnable() override { Utils::ListenWhileActive(this, &GemCounter::OnGemsChanged); }
  void OnGemsChanged(const Events::GemsChanged& event) { Gems += event.Delta; }

  std::int64_t Gems = 0;
};

void EventWithOneListener(benchmark::State& state) {
  const Runtime runtime;
  const auto& counter = GameObject::Create("Counter").AddComponent<GemCounter>();
  Measure(state, [] { Utils::TriggerEvent(Events::GemsChanged{1, 1}); });
  // Both fields of the event are 1, so the sum matches the iteration count only if no event was
  // lost.
  if (counter.Gems != state.iterations()) state.SkipWithError("The listener missed events");
}
BENCHMARK(EventWithOneListener);

}  // namespace
}  // namespace Crownspire::Bench
