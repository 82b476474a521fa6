#pragma once

#include <functional>

#include "base/date_time.h"

namespace Crownspire::Time {

inline constexpr float FrameTime = 1.0f / 60;
inline constexpr float FixedDeltaTime = 1.0f / 120;

/// The seconds that this frame stands for.
float DeltaTime();
/// The sum of all frames' times; it stands still while the game is paused.
double GameTime();
int FrameCount();

/// Seconds since the runtime started, pauses included.
double RealTime();
/// Read live; each reading is later than the one before, unless the clock itself was set back.
DateTime UtcNow();

/// Where the two clocks that run outside the frames are read.
struct Source {
  std::function<DateTime()> Utc;
  std::function<double()> Seconds;

  static Source System();
};

/// The runtime's part.
void Start(Source source);
void BeginFrame(float deltaTime);

}  // namespace Crownspire::Time
