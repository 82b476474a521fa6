#include "engine/core/countdown_clock.h"

#include <cmath>

namespace Crownspire {

void CountdownClock::Reset(double seconds) {
  time_ = seconds;
  done_ = false;
}

void CountdownClock::Advance(float seconds) {
  if (paused_ || done_) return;
  const double before = time_;
  time_ -= seconds;
  if (OnSecondsChanged && std::trunc(before) != std::trunc(time_)) OnSecondsChanged();
  if (time_ > 0) return;

  time_ = 0;
  done_ = true;
  // A copy, since the handler may destroy this clock.
  if (const auto handler = OnExpired) handler();
}

}  // namespace Crownspire
