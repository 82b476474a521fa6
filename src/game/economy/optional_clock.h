#pragma once

#include <functional>
#include <optional>

#include "engine/core/countdown_clock.h"

namespace Crownspire {

/// A countdown that may be absent. Its expiry handler may start it anew or drop it.
class OptionalClock {
 public:
  void Start(double seconds, std::function<void()> onExpired) {
    clock_.emplace();
    clock_->OnExpired = std::move(onExpired);
    clock_->Reset(seconds);
    clock_->Unpause();
  }

  void Drop() { clock_.reset(); }

  void Pause() {
    if (clock_) clock_->Pause();
  }

  void Advance(float seconds) {
    if (clock_) clock_->Advance(seconds);
  }

  bool IsPaused() const { return clock_ && clock_->IsPaused(); }
  /// 0 when it is absent.
  float TimeLeft() const { return clock_ ? clock_->Time() : 0; }

 private:
  std::optional<CountdownClock> clock_;
};

}  // namespace Crownspire
