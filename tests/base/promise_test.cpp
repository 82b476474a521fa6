/*
 * Builds chains on promises that are still open, settles them by hand and checks which callbacks
 * ran.
 */
#include "base/promise.h"

#include <gtest/gtest.h>

namespace Crownspire {
namespace {

TEST(Promise, AFailureSkipsEveryThenAndPassesEveryCatch) {
  std::string trace;
  const Promise<int> promise;
  // A catch sees the error without ending it, so the step after it is skipped as well.
  promise.Then([&](int) { trace += "then "; })
      .Catch([&](const std::exception& error) { trace += error.what(); })
      .Then([&] { trace += "then "; })
      .Finally([&] { trace += " finally"; });
  promise.Reject(std::runtime_error("down"));
  // A promise settles once: this value comes too late.
  promise.Resolve(1);
  EXPECT_EQ(trace, "down finally");
}

TEST(Promise, AChainWaitsForInnerPromisesAndEndsWithItsOwner) {
  struct Owner : Tracked {};
  for (const bool ownerDies : {false, true}) {
    auto owner = std::make_unique<Owner>();
    const Promise<int> inner;
    int result = 0;
    Promise<>::Resolved()
        .While(owner.get())
        .Then([&] { return inner; })
        .Then([](int n) { return n * 2; })
        .Then([&](int n) { result = n; });
    // With the owner gone before the inner promise settles, 21 is not doubled and the result stays
    // 0.
    if (ownerDies) owner.reset();
    inner.Resolve(21);
    EXPECT_EQ(result, ownerDies ? 0 : 42);
  }
}

}  // namespace
}  // namespace Crownspire
