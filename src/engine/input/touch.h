#pragma once

#include "base/signal.h"
#include "engine/math/vector.h"

namespace Crownspire {

/// A finger on the screen; the mouse is finger 0. Positions are on the canvas, which is also the city's world.
struct Finger {
  int Index = 0;
  Vec2 Position;
  Vec2 StartPosition;
  /// How far it moved in this frame.
  Vec2 Delta;
  /// Seconds since it came down.
  float Age = 0;
  /// Whether something that blocks input lies under it.
  bool IsOverUi = false;
  bool StartedOverUi = false;

  Vec2 SwipeDelta() const { return Position - StartPosition; }
};

/// Gestures, told to everyone whatever lies under the finger.
struct Touch {
  /// A finger that lifts within this many seconds, and hasn't wandered, has tapped.
  static constexpr float TapThreshold = 0.5f;

  Signal<const Finger&> FingerDown;
  /// In every frame while it is down.
  Signal<const Finger&> FingerHeld;
  Signal<const Finger&> FingerUp;
  Signal<const Finger&> FingerTap;

  static Touch& Get();
};

}  // namespace Crownspire
