/*
 * Moves a row of cells by drag, inertia, wheel or click and glides the current one to the centre.
 * A drag notes the start index and position, and both the drag and the inertia after it work with
 * one total distance from there. `Select` turns that distance into an index, `MoveBy` places the
 * row, and `Snap` ends the movement.
 */
#include "game/ui/lists/snap_scroller.h"

#include "base/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Crownspire::UI {

void SnapScroller::Layout(Node root) {
  root.Height(cellSize_.Y)
      .BlockInput()
      .Bind(group_)
      .Add({
          Node("Content").Grid(0, cellSize_).Gap(spacing_).Pivot(At::Left).Bind(content_),
      });
}

GameObject* SnapScroller::GetElementByIndex(int index) const {
  return index >= 0 && index < ElementsCount() ? &content_->Child(index) : nullptr;
}

// Choosing the current index again neither glides nor emits. The index is not checked here, so
// callers must pass one that is in the list.
void SnapScroller::ScrollToElement(int index) {
  if (index == currentIndex_) return;
  const int previous = std::exchange(currentIndex_, index);
  Snap();
  OnScrollChanged.Emit(previous, index);
}

void SnapScroller::ScrollToElement(const GameObject& element) {
  // Objects that are not direct children of the row are ignored, so callers may pass whatever was
  // tapped.
  if (content_ == element.Parent()) ScrollToElement(element.SiblingIndex());
}

// Each addition puts the index back to `StartIndex` without emitting `OnScrollChanged`.
void SnapScroller::AddElement(GameObject& element) {
  element.SetParent(content_.Get());
  Rebuild();
}

void SnapScroller::Clear() {
  content_->DestroyChildrenNow();
  Rebuild();
}

void SnapScroller::Start() {
  content_->Transform().Position.X = CenterPosition(currentIndex_);
  Snap();
}

void SnapScroller::OnEnable() {
  group_->ReceivesInput = true;
}

void SnapScroller::LateUpdate() {
  if (drag_ || !inertia_) return;
  inertiaSpeed_ *= InertiaDeceleration;
  if (std::abs(inertiaSpeed_) > InertiaMinValue) {
    // Subtracted because drag distances grow to the left while the pointer's delta grows to the
    // right.
    inertiaDelta_ -= inertiaSpeed_;
    MoveBy(inertiaDelta_);
    if (!IsPulledTooFar(inertiaDelta_)) return;
  }
  inertia_ = false;
  // The smaller dead zone applies at rest. With cells of 400, a distance of 150 is under the 240
  // needed during the drag but over the 100 needed here, so it still turns the page.
  Select(inertiaDelta_, DragEndDeadzonePercent);
  Snap();
}

void SnapScroller::OnBeginDrag(PointerEvent&) {
  dragStartIndex_ = currentIndex_;
  startScrollPosition_ = content_->Transform().Position.X;
  drag_ = true;
}

void SnapScroller::OnDrag(PointerEvent& event) {
  const float distance = DragDistance(event);
  MoveBy(distance);
  event.CancelDrag = IsPulledTooFar(distance);
}

void SnapScroller::OnEndDrag(PointerEvent& event) {
  inertia_ = true;
  drag_ = false;
  inertiaSpeed_ = event.Delta.X;
  inertiaDelta_ = DragDistance(event);
}

void SnapScroller::OnWheel(float steps) {
  const int next = currentIndex_ + (steps > 0 ? -1 : 1);
  // While inertia runs, `MoveBy` sets the position every frame and would override a glide started
  // here.
  if (!inertia_ && GetElementByIndex(next) != nullptr) ScrollToElement(next);
}

void SnapScroller::OnPointerClick(const PointerEvent& event) {
  if (!ScrollToElementOnClick || drag_) return;
  for (int index = 0; index < ElementsCount(); ++index) {
    if (content_->Child(index).Transform().WorldRect().Contains(event.Position)) return ScrollToElement(index);
  }
}

float SnapScroller::DragDistance(const PointerEvent& event) const {
  const float raw = event.PressPosition.X - event.Position.X;
  // With both bounds at 1 the row follows the finger exactly. `std::clamp` needs the lower bound,
  // X, to be no greater than Y.
  return raw * std::clamp(raw / (elementWidth_ * ScrollAcceleration), ScrollSensitivity.X, ScrollSensitivity.Y);
}

int SnapScroller::IndexAt(float distance, float deadzonePercent) const {
  const float beyond = std::abs(distance) - cellSize_.X * deadzonePercent / 100;
  // With cells of 400, an average width of 440 and a dead zone of 60 percent, a distance of 300 is
  // 60 beyond and gives one step, and 700 gives two.
  const int steps = beyond > 0 ? ToInt(beyond / elementWidth_) + 1 : 0;
  return dragStartIndex_ + (distance >= 0 ? steps : -steps);
}

bool SnapScroller::IsPulledTooFar(float distance) const {
  return GetElementByIndex(IndexAt(distance, DragDeadzonePercent)) == nullptr;
}

void SnapScroller::Select(float distance, float deadzonePercent) {
  // The lower bound is applied last, so an empty list gives 0 and not -1.
  const int next = std::max(std::min(IndexAt(distance, deadzonePercent), ElementsCount() - 1), 0);
  if (next == currentIndex_ || OnScrollChanged.IsEmpty()) return;
  currentIndex_ = next;
  // The first argument is the index at the start of the drag: passing from 2 over 3 to 4 emits (2,
  // 3) and then (2, 4).
  OnScrollChanged.Emit(dragStartIndex_, next);
}

void SnapScroller::MoveBy(float distance) {
  Select(distance, DragDeadzonePercent);
  content_->Transform().Position = {startScrollPosition_ - distance, 0};
}

void SnapScroller::Snap() {
  Tween::MoveX(*content_, CenterPosition(currentIndex_), TransitionTime)
      .SetEase(TransitionCurve)
      .OnStart([this] { group_->ReceivesInput = false; })
      .OnKill([this] { group_->ReceivesInput = true; });
}

void SnapScroller::Rebuild() {
  currentIndex_ = StartIndex;
  const auto count = static_cast<float>(std::max(ElementsCount(), 1));
  // The average width with gaps shared out: five cells of 400 with gaps of 50 give 440. Counting
  // at least one cell avoids a division by zero.
  elementWidth_ = (cellSize_.X * count + spacing_ * (count - 1)) / count;
  Snap();
}

}  // namespace Crownspire::UI
