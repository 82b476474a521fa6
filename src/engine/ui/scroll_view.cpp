/*
 * Scrolls by moving the content object. A drag sets the offset directly, while its release and the
 * wheel leave a velocity that LateUpdate spends in Glide. The offset is read back from the
 * content's position, so moves made elsewhere are noticed too.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Crownspire {
namespace {

/// What is left of the speed after a second of gliding.
constexpr float GlideDecay = 0.06f;
/// What is left of a pull beyond the ends after a second.
constexpr float SpringDecay = 0.00001f;
/// How much of a drag beyond the ends the content follows.
constexpr float PullShare = 0.35f;
constexpr float WheelSpeed = 650;
constexpr float RestSpeed = 8;

}  // namespace

ScrollView::ScrollView(GameObject& content, Axis axis) : content_(&content), axis_(axis) {
  RectTransform& transform = content.Transform();
  if (axis == Axis::Vertical) {
    // With anchors and pivot on the top edge, position 0 is the beginning, and a growing content
    // extends downwards.
    transform.SetAnchors({0, 1}, {1, 1});
    transform.SetPivot({0.5f, 1});
  } else {
    transform.SetAnchors({0, 0}, {0, 1});
    transform.SetPivot({0, 0.5f});
  }
}

float ScrollView::Offset() const {
  return Forward(content_->Transform().Position);
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = content_->Transform().Size() - Transform().Size();
  return std::max(axis_ == Axis::Vertical ? excess.Y : excess.X, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
  velocity_ = 0;
  SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Awake() {
  Transform().BlocksInput = true;
  Transform().ClipsChildren = true;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::LateUpdate() {
  if (!dragging_) Glide();
  // The exchange stores the new offset and returns the last reported one, so Scrolled is emitted
  // once per change.
  if (std::exchange(reportedOffset_, Offset()) != Offset()) Scrolled.Emit();
}

void ScrollView::OnBeginDrag(PointerEvent&) {
  dragging_ = true;
  dragStartOffset_ = Offset();
}

void ScrollView::OnDrag(PointerEvent& event) {
  const float wanted = dragStartOffset_ + Forward(event.Position - event.PressPosition);
  // Within the limits both ends of the Lerp are equal; 100 beyond the start, the content moves
  // only 35.
  SetOffset(Lerp(std::clamp(wanted, 0.0f, MaxOffset()), wanted, PullShare));
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  dragging_ = false;
  velocity_ = Forward(event.Delta) / Time::FrameTime;
}

void ScrollView::OnWheel(float steps) {
  velocity_ -= steps * WheelSpeed;
}

void ScrollView::SetOffset(float offset) {
  content_->Transform().Position = axis_ == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0};
}

void ScrollView::Glide() {
  const float offset = Offset();
  if (offset == 0 && velocity_ == 0) return;
  const float limit = std::clamp(offset, 0.0f, MaxOffset());
  if (offset != limit) {
    velocity_ = 0;
    // Raising the decay to the frame's time makes the spring equally fast at any frame rate. The
    // Lerp only nears the limit, so the last unit is a jump.
    SetOffset(std::abs(offset - limit) < 1 ? limit : Lerp(limit, offset, std::pow(SpringDecay, Time::DeltaTime())));
  } else if (std::abs(velocity_) > RestSpeed) {
    const float next = offset + velocity_ * Time::DeltaTime();
    velocity_ *= std::pow(GlideDecay, Time::DeltaTime());
    // ScrollTo clamps and clears the velocity, so a glide stops dead at the end.
    if (next < 0 || next > MaxOffset()) return ScrollTo(next);
    SetOffset(next);
  } else {
    velocity_ = 0;
  }
}

void Scrollbar::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  // A handle of 0.2 at value 0.5 starts at 0.4 and ends at 0.6; at value 1 it ends exactly at 1.
  const float start = value_ * (1 - size_);
  Object().Child(0).Transform().SetAnchors({start, 0}, {start + size_, 1});
}

void Scrollbar::SetHandleSize(float size) {
  size_ = size;
  // Recomputes the anchors, which depend on the size as well.
  SetValue(value_);
}

}  // namespace Crownspire
