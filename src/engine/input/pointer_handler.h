#pragma once

#include "engine/math/vector.h"

namespace Crownspire {

/// Positions are on the canvas.
struct PointerEvent {
  Vec2 Position;
  Vec2 PressPosition;
  /// The movement since the last frame; at the end of a drag, that of its last moments.
  Vec2 Delta;
  /// A drag handler sets this to end the drag at once.
  bool CancelDrag = false;
};

/// For components that can be pressed. The nearest object with one, from the touched object upward, gets the press.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a drag takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// For components that can be dragged. The nearest object with one that accepts the direction gets the drag.
class DragHandler {
 public:
  virtual bool AcceptsDrag(bool /*horizontal*/) const { return true; }
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  /// Positive steps lead toward the beginning.
  virtual void OnWheel(float /*steps*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace Crownspire
