/*
 * Runs one-shot countdowns side by side and drops each one when it is done.
 */
#include "game/online/client/timeout_clocks.h"

#include <utility>

namespace Crownspire::Cloud {

void TimeoutClocks::Start(float seconds, std::function<void()> onExpired) {
  CountdownClock& clock = clocks_.emplace_back();
  clock.OnExpired = std::move(onExpired);
  clock.Reset(seconds);
  clock.Unpause();
}

void TimeoutClocks::Advance(float seconds) {
  // The list is taken out first, so a handler that calls Start adds to clocks_ and not to the list
  // being walked.
  std::list<CountdownClock> running = std::exchange(clocks_, {});
  for (CountdownClock& clock : running) clock.Advance(seconds);
  running.remove_if([](const CountdownClock& clock) { return clock.IsDone(); });
  clocks_.splice(clocks_.begin(), running);
}

}  // namespace Crownspire::Cloud
