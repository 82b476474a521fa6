#pragma once

#include "base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/layout_group.h"

namespace Crownspire {

/// A window onto a longer content, moved by dragging and by the wheel. The content hangs from the top or left edge.
class ScrollView : public Component, public DragHandler {
 public:
  ScrollView(GameObject& content, Axis axis);

  /// Told after the content has moved, for whatever reason.
  Signal<> Scrolled;

  GameObject& Content() const { return *content_; }

  /// How far the content has been scrolled from its beginning, in canvas units.
  float Offset() const;
  float MaxOffset() const;
  /// Jumps there, within the limits, and stops gliding.
  void ScrollTo(float offset);
  void ScrollToStart() { ScrollTo(0); }
  void ScrollToEnd() { ScrollTo(MaxOffset()); }

 private:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool AcceptsDrag(bool horizontal) const override { return horizontal == (axis_ == Axis::Horizontal); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(float steps) override;

  /// The part of a movement on the canvas that scrolls forward.
  float Forward(Vec2 movement) const { return axis_ == Axis::Vertical ? movement.Y : -movement.X; }
  void SetOffset(float offset);
  void Glide();

  Ref<GameObject> content_;
  Axis axis_;
  float dragStartOffset_ = 0;
  float velocity_ = 0;
  float reportedOffset_ = 0;
  bool dragging_ = false;
};

/// Shows where a list stands: its object's first child is the handle, which it moves along the object's width.
class Scrollbar : public Component {
 public:
  /// Both from 0 to 1.
  float Value() const { return value_; }
  void SetValue(float value);
  void SetHandleSize(float size);

 private:
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace Crownspire
