/*
 * Turns each whole-second wait up to three days into its readable form and back, bounding the
 * rounding.
 */
#include "protocol/errors.h"

#include <gtest/gtest.h>

namespace Crownspire::Protocol {
namespace {

int SecondsIn(ReadableWait wait) {
  using enum ReadableWait::Unit;
  return wait.Count * (wait.In == Seconds ? 1 : wait.In == Minutes ? 60 : 3600);
}

TEST(ReadableWait, IsNeverTooSoonAndAddsLessThanHalfToTheWait) {
  for (int seconds = 1; seconds <= 3 * 86'400; ++seconds) {
    const int shown = SecondsIn(ReadableWaitOf(seconds));
    ASSERT_GE(shown, seconds);
    // At 1 second the bound is 2, so only exactly 1 passes.
    ASSERT_LT(shown, seconds + (seconds + 1) / 2) << seconds << " s";
  }
}

}  // namespace
}  // namespace Crownspire::Protocol
