#pragma once

#include "base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/node.h"

namespace Crownspire::UI {

/// A paged row: it follows the finger, glides on, and always comes to rest with one element centred.
class SnapScroller : public Component, public DragHandler, public PressHandler {
 public:
  SnapScroller(Vec2 cellSize, float spacing) : cellSize_(cellSize), spacing_(spacing) {}
  void Layout(Node root);

  int StartIndex = 0;
  /// The bounds of the factor by which a long drag speeds up, and the drag in element widths that gives factor 1.
  Vec2 ScrollSensitivity{1, 1};
  float ScrollAcceleration = 1;
  /// These two count in frames, not seconds.
  float InertiaDeceleration = 0.9f;
  float InertiaMinValue = 1;
  float DragDeadzonePercent = 60;
  float DragEndDeadzonePercent = 25;
  float TransitionTime = 0.3f;
  Ease TransitionCurve = Ease::OutSine;
  bool ScrollToElementOnClick = false;

  /// Gets the previous and the next index. While nobody listens, dragging never changes the index.
  Signal<int, int> OnScrollChanged;

  int CurrentIndex() const { return currentIndex_; }
  int ElementsCount() const { return content_->ChildCount(); }
  GameObject& ScrollArea() const { return *content_; }
  /// None outside the list.
  GameObject* GetElementByIndex(int index) const;

  void ScrollToElement(int index);
  void ScrollToElement(const GameObject& element);
  void AddElement(GameObject& element);
  void Clear();

 private:
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  bool AcceptsDrag(bool horizontal) const override { return horizontal; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(float steps) override;
  void OnPointerClick(const PointerEvent& event) override;

  float CenterPosition(int index) const {
    return -((cellSize_.X + spacing_) * static_cast<float>(index) + cellSize_.X / 2);
  }
  float DragDistance(const PointerEvent& event) const;
  /// May lie outside the list.
  int IndexAt(float distance, float deadzonePercent) const;
  bool IsPulledTooFar(float distance) const;
  void Select(float distance, float deadzonePercent);
  void MoveBy(float distance);
  void Snap();
  void Rebuild();

  Vec2 cellSize_;
  float spacing_;
  Ref<GameObject> content_;
  Ref<CanvasGroup> group_;
  int currentIndex_ = 0;
  int dragStartIndex_ = -1;
  bool drag_ = false;
  bool inertia_ = false;
  float startScrollPosition_ = 0;
  float inertiaSpeed_ = 0;
  float inertiaDelta_ = 0;
  float elementWidth_ = 1;
};

}  // namespace Crownspire::UI
