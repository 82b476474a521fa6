#pragma once

#include "engine/core/game_object.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/touch.h"

namespace Crownspire {

/// Turns the raw pointer into presses, clicks and drags on objects, and into the gestures of `Touch`.
class PointerRouter {
 public:
  void Down(Vec2 position);
  void Move(Vec2 position) { finger_.Position = position; }
  void Up(Vec2 position);
  void Wheel(Vec2 position, float steps);
  /// Once a frame, after that frame's events.
  void Hold();

  GameObject* Selected() const { return selected_.Get(); }

 private:
  void Follow();
  void BeginDrag();
  void EndDrag();
  void Release();
  PointerEvent Event() const { return {finger_.Position, finger_.StartPosition, finger_.Delta}; }

  Finger finger_;
  Vec2 followedPosition_;
  Vec2 recentDelta_;
  bool down_ = false;
  bool wandered_ = false;
  Ref<GameObject> touched_;
  Ref<GameObject> pressed_;
  Ref<GameObject> dragged_;
  Ref<GameObject> selected_;
};

}  // namespace Crownspire
