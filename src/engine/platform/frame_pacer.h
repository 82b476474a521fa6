#pragma once

namespace Crownspire {

/// Turns the time that has passed into whole updates of a sixtieth of a second, whatever the display's rate.
class FramePacer {
 public:
  struct Due {
    int Updates = 0;
    /// The program stood still for long, as when the machine slept.
    bool AfterGap = false;
  };

  /// Times are seconds on any steady clock. The first update is due at once.
  explicit FramePacer(double now) : next_(now) {}

  Due Take(double now);
  double SecondsToWait(double now) const { return next_ - now; }

 private:
  double next_;
};

}  // namespace Crownspire
