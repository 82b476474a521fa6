#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Crownspire::Bench {

/// How often this thread has called `new` so far.
std::int64_t Allocations();

/// Times the step, and reports its allocations as the counter "allocations".
template <class Step>
void Measure(benchmark::State& state, Step step) {
  const std::int64_t before = Allocations();
  for (auto _ : state) step();
  const auto made = static_cast<double>(Allocations() - before);
  state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace Crownspire::Bench
