/*
 * Holds a frame clock that moves in `BeginFrame`, and two live clocks that are read through a
 * `Source`. `Start` replaces the whole state, so the frame count and the game time begin at zero
 * again.
 */
#include "engine/core/time.h"

#include <chrono>

namespace Crownspire::Time {
namespace {

struct State {
  Source Clocks = Source::System();
  double StartSeconds = 0;
  DateTime LastUtc;
  float DeltaTime = FrameTime;
  double GameTime = 0;
  int FrameCount = 0;
};

State state;

}  // namespace

float DeltaTime() {
  return state.DeltaTime;
}

double GameTime() {
  return state.GameTime;
}

int FrameCount() {
  return state.FrameCount;
}

double RealTime() {
  return state.Clocks.Seconds() - state.StartSeconds;
}

DateTime UtcNow() {
  const DateTime now = state.Clocks.Utc();
  // A reading equal to the last one, or less than a second behind it, becomes the last one plus a
  // tick. So 0.3 seconds back is nudged forward, while 5 seconds back is taken as it is.
  const bool standsStill = now <= state.LastUtc && (state.LastUtc - now).Ticks < TimeSpan::TicksPerSecond;
  state.LastUtc = standsStill ? state.LastUtc + TimeSpan{1} : now;
  return state.LastUtc;
}

Source Source::System() {
  return {.Utc = DateTime::SystemNow, .Seconds = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
          }};
}

void Start(Source source) {
  const double seconds = source.Seconds();
  state = {.Clocks = std::move(source), .StartSeconds = seconds};
}

void BeginFrame(float deltaTime) {
  state.DeltaTime = deltaTime;
  state.GameTime += deltaTime;
  ++state.FrameCount;
}

}  // namespace Crownspire::Time
