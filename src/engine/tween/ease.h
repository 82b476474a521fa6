#pragma once

namespace Crownspire {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  InOutBounce
};

/// The curve's value at `t` from 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace Crownspire
