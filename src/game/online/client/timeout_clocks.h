#pragma once

#include <functional>
#include <list>

#include "engine/core/countdown_clock.h"

namespace Crownspire::Cloud {

/// The clocks of requests that are waiting for their answers. They count frame time, so none expires during a pause.
class TimeoutClocks {
 public:
  /// A clock is never stopped: its handler must do no harm once the answer has come.
  void Start(float seconds, std::function<void()> onExpired);
  /// Clocks that the handlers start are first advanced by the next call.
  void Advance(float seconds);

 private:
  std::list<CountdownClock> clocks_;
};

}  // namespace Crownspire::Cloud
