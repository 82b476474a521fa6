/*
 * Evaluates easing curves. The In curves, the elastic one and the bounce have formulas of their
 * own, while the other Out and InOut curves are mirrored from an In curve by calling `Evaluate`
 * again.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Crownspire {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The In curve turned half round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(Ease in, float t) {
  return 1 - Evaluate(in, 1 - t);
}

// Two half-size copies that meet at 0.5: InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
float InOut(Ease in, float t) {
  return t < 0.5f ? Evaluate(in, 2 * t) / 2 : 1 - Evaluate(in, 2 - 2 * t) / 2;
}

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
  const auto arc = [t](float peak, float height) { return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Needed for exact ends: InExpo's formula would give about 0.001 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return Out(Ease::InSine, t);
    case Ease::InOutSine: return InOut(Ease::InSine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Out(Ease::InQuad, t);
    case Ease::InOutQuad: return InOut(Ease::InQuad, t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Out(Ease::InCubic, t);
    case Ease::InOutCubic: return InOut(Ease::InCubic, t);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return Out(Ease::InQuart, t);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return Out(Ease::InQuint, t);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::OutExpo: return Out(Ease::InExpo, t);
    // Falls below 0 until about t = 0.63, so users must bear values outside 0 to 1.
    case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
    case Ease::OutBack: return Out(Ease::InBack, t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * Pi / 3);
    case Ease::OutBounce: return Bounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace Crownspire
