#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace Crownspire::Bench {

/// Runs a frame for each iteration. On a shared machine the drawing threads wait for others now and then, so
/// "MedianMs" gives the typical frame.
void TimeFrames(benchmark::State& state, const std::function<void()>& frame);

}  // namespace Crownspire::Bench
