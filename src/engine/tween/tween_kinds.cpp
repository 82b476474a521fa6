/*
 * Defines what each kind of tween changes. Each passes `Create` a function that runs when the
 * tween starts, captures the start values and returns the function that applies the eased
 * progress. Most kinds write straight through a reference into the object, so two running on the
 * same value overwrite each other.
 */
#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Crownspire {
namespace {

using Apply = std::function<void(float)>;

/// Leads a value, which must live as long as the tween's owner, from where it is at the start to `to`.
template <class T>
std::function<Apply()> Toward(T& value, T to) {
  // `from` is read when the outer function runs, not when the tween is created, so tweens in
  // sequence continue from where the last one ended.
  return [&value, to] { return Apply([&value, from = value, to](float t) { value = Lerp(from, to, t); }); };
}

template <class T>
std::function<Apply()> Punch(T& value, T amount, float seconds, int vibrato, float elasticity) {
  // A whole number of half-swings, at least 2, brings the sine back to zero at the end: 10 a
  // second for 0.5 seconds make 5.
  const float halfSwings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
  return [=, &value] {
    return Apply([=, &value, rest = value](float t) {
      // The swing shrinks evenly: with 5 half-swings, t = 0.1 is the first peak, at 0.9 of the
      // amount.
      const float swing = std::sin(t * halfSwings * 180 * RadiansPerDegree) * (1 - t);
      // An elasticity of 0 keeps the value on the amount's side of its rest.
      value = rest + amount * (swing < 0 ? swing * elasticity : swing);
    });
  };
}

}  // namespace

Tween Tween::Float(const Tracked& owner, float from, float to, float seconds, Apply apply) {
  return Create(owner, seconds, [=] { return Apply([=](float t) { apply(Lerp(from, to, t)); }); });
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  return Create(group, seconds, Toward(group.Alpha, alpha));
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  return Create(graphic, seconds, [&graphic, alpha] {
    return Apply([&graphic, from = graphic.GetColor().A, alpha](float t) {
      // The colour is read anew each time, so changes to its other channels during the fade
      // survive.
      graphic.SetColor(graphic.GetColor().WithAlpha(Lerp(from, alpha, t)));
    });
  });
}

Tween Tween::Move(GameObject& object, Vec2 position, float seconds) {
  return Create(object, seconds, Toward(object.Transform().Position, position));
}

Tween Tween::MoveX(GameObject& object, float x, float seconds) {
  // Writes one coordinate only, so it can run together with `MoveY`.
  return Create(object, seconds, Toward(object.Transform().Position.X, x));
}

Tween Tween::MoveY(GameObject& object, float y, float seconds) {
  return Create(object, seconds, Toward(object.Transform().Position.Y, y));
}

Tween Tween::Path(GameObject& object, Vec2 via, Vec2 end, float seconds) {
  return Create(object, seconds, [&object, via, end] {
    const Vec2 start = object.Transform().WorldPosition();
    // The control point of the parabola that passes `via` halfway.
    const Vec2 control = via * 2 - (start + end) / 2;
    return Apply([=, &object](float t) {
      object.Transform().SetWorldPosition(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    });
  });
}

Tween Tween::Scale(GameObject& object, float scale, float seconds) {
  return Create(object, seconds, Toward(object.Transform().Scale, Vec2{scale, scale}));
}

Tween Tween::Rotate(GameObject& object, float degrees, float seconds) {
  // Blends plain degrees without seeking the shorter way: from 350 to 10 it turns back through
  // 180.
  return Create(object, seconds, Toward(object.Transform().Rotation, degrees));
}

Tween Tween::PunchScale(GameObject& object, float amount, float seconds, int vibrato, float elasticity) {
  return Create(object, seconds, Punch(object.Transform().Scale, Vec2{amount, amount}, seconds, vibrato, elasticity))
      .SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(GameObject& object, float degrees, float seconds, int vibrato, float elasticity) {
  return Create(object, seconds, Punch(object.Transform().Rotation, degrees, seconds, vibrato, elasticity))
      .SetEase(Ease::Linear);
}

}  // namespace Crownspire
