/*
 * Draws 64-bit masks from a randomly seeded generator of each thread's own.
 */
#include "engine/prefs/obscured.h"

#include <random>

namespace Crownspire {

std::uint64_t NextObscuringMask() {
  thread_local std::mt19937_64 noise{std::random_device()()};
  return noise();
}

}  // namespace Crownspire
