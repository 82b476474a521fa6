#pragma once

#include <functional>

namespace Crownspire {

/// Counts seconds down as its owner advances it. A new one is paused at 0 and not done.
/// Its handlers may reset it, and the expiry handler may also replace or destroy it.
class CountdownClock {
 public:
  /// Called when the whole number of seconds changes.
  std::function<void()> OnSecondsChanged;
  std::function<void()> OnExpired;

  float Time() const { return static_cast<float>(time_); }
  bool IsDone() const { return done_; }
  bool IsPaused() const { return paused_; }

  /// Sets the time and clears the done flag; it stays paused or running as it was.
  void Reset(double seconds);
  void Pause() { paused_ = true; }
  void Unpause() { paused_ = false; }
  /// Does nothing while it is paused or done.
  void Advance(float seconds);

 private:
  /// A float that holds a day has too few digits left for a frame's time.
  double time_ = 0;
  bool paused_ = true;
  bool done_ = false;
};

}  // namespace Crownspire
