#pragma once

#include <cstdint>

/// The one generator that all of the game draws from, so that a seed repeats a run.
namespace Crownspire::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Crownspire::Random
