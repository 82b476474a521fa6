/*
 * Times each frame on its own, beside the library's own timing, and reports the median, which a
 * few slow frames hardly move.
 */
#include "game/frames.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace Crownspire::Bench {

void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Only the middle element has to be in its place, so no full sort is needed.
  std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
  state.counters["MedianMs"] = milliseconds[milliseconds.size() / 2];
}

}  // namespace Crownspire::Bench
