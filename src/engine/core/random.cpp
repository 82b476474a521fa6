/*
 * Draws from one shared Mersenne Twister, so each draw shifts the values that later callers get.
 */
#include "engine/core/random.h"

#include <random>

namespace Crownspire::Random {
namespace {

std::mt19937_64 generator;

}

void Seed(std::uint64_t seed) {
  generator.seed(seed);
}

int Range(int min, int max) {
  // The distribution includes both ends: `Range(0, 3)` gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

float Range(float min, float max) {
  return min + (max - min) * std::generate_canonical<float, 24>(generator);
}

}  // namespace Crownspire::Random
