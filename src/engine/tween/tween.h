#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace Crownspire {

class CanvasGroup;
class GameObject;
class Graphic;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle of a value that changes over time. It plays from its creation, also on an inactive object, and ends
/// silently with its owner. Start values are read when it begins, after its delay. The default curve is `OutQuad`.
/// Every operation on a handle of none, or of a tween that is over, does nothing.
class Tween {
 public:
  Tween() = default;

  static Tween Float(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Move(GameObject& object, Vec2 position, float seconds);
  static Tween MoveX(GameObject& object, float x, float seconds);
  static Tween MoveY(GameObject& object, float y, float seconds);
  /// Along a smooth curve through `via` to `end`, both on the canvas.
  static Tween Path(GameObject& object, Vec2 via, Vec2 end, float seconds);
  static Tween Scale(GameObject& object, float scale, float seconds);
  static Tween Rotate(GameObject& object, float degrees, float seconds);
  /// A dying swing about the present value: `vibrato` half-swings a second, and `elasticity` of each on the far side.
  static Tween PunchScale(GameObject& object, float amount, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(GameObject& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
  static Tween After(const Tracked& owner, float seconds, std::function<void()> action);

  /// An empty timeline. It takes over the tweens that are given to it.
  static Tween Sequence(const Tracked& owner);
  Tween Append(const Tween& next) const;
  /// Plays alongside the one appended last.
  Tween Join(const Tween& other) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> action) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// -1 loops without end.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween OnStart(std::function<void()> action) const;
  Tween OnLoop(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;
  /// Runs after the completion too.
  Tween OnKill(std::function<void()> action) const;

  /// Not yet over; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  /// Jumps to the end and runs the completion. An endless tween ends with its present loop.
  void Complete() const;
  /// Stops where it is.
  void Kill() const;

  /// The runtime's part.
  static void AdvanceAll(float seconds);
  static void ClearAll();

 private:
  /// `begin` reads the start values and gives the function that applies the eased progress.
  static Tween Create(const Tracked& owner, float seconds, std::function<std::function<void(float)>()> begin);
  template <class Change>
  Tween Edit(Change change) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace Crownspire
