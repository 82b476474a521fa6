#include "engine/platform/frame_pacer.h"

#include "engine/core/time.h"

namespace Crownspire {
namespace {

/// A tenth of a second. A slower machine plays slower instead of falling ever further behind.
constexpr int MostUpdates = 6;
/// Well above a slow frame, which must not make the game log in again.
constexpr double GapSeconds = 2;

}  // namespace

FramePacer::Due FramePacer::Take(double now) {
  Due due{0, now - next_ > GapSeconds};
  for (; next_ <= now && due.Updates < MostUpdates; next_ += Time::FrameTime) ++due.Updates;
  if (next_ <= now) next_ = now + Time::FrameTime;
  return due;
}

}  // namespace Crownspire
