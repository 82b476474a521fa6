#pragma once

#include <optional>

#include "engine/core/time.h"

namespace Crownspire::UI {

/// For a button that offers the next thing as soon as it has sold one, so that a double tap doesn't buy both.
class DoubleTapGuard {
 public:
  static constexpr double Seconds = 0.3;

  /// False for a press that follows the last accepted one too closely.
  bool AcceptPress() {
    if (lastPressTime_ && Time::GameTime() - *lastPressTime_ < Seconds) return false;
    lastPressTime_ = Time::GameTime();
    return true;
  }

 private:
  std::optional<double> lastPressTime_;
};

}  // namespace Crownspire::UI
