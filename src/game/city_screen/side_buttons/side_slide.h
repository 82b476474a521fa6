#pragma once

#include "engine/tween/tween.h"

namespace Crownspire::UI {

/// Slides an object at the screen's edge between its place and one own width beyond that edge.
class SideSlide {
 public:
  static constexpr float AnimationTime = 0.4f;
  enum class Side { Left, Right };

  SideSlide() = default;
  SideSlide(GameObject& object, Side side) : object_(&object), side_(side) {}

  /// Active, or waiting to slide in.
  bool IsActive() const;
  /// Each of these stops a running slide.
  void SlideIn(float delay = 0);
  void SlideOut();
  /// Beyond the edge at once; `Park` leaves it active and `Hide` doesn't.
  void Park();
  void Hide();

 private:
  float HiddenX() const;

  Ref<GameObject> object_;
  Side side_ = Side::Left;
  Tween tween_;
};

}  // namespace Crownspire::UI
