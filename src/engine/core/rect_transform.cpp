/*
 * Computes rectangles only when they are asked for. A change marks the object and its ancestors
 * stale and drops their measured sizes. A later query goes to the topmost object and, if that is
 * stale, places the tree from there downwards, each object by its group or by its anchors.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Crownspire {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  InvalidateLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) InvalidateLayout();
}

void RectTransform::SetMargins(const Insets& margins) {
  if (std::exchange(margins_, margins) != margins) InvalidateLayout();
}

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.X);
  SetHeight(size.Y);
}

void RectTransform::SetFixedSize(int axis, std::optional<float> size) {
  if (std::exchange(fixedSize_[axis], size) != size) InvalidateLayout();
}

void RectTransform::SetHints(const LayoutHints& hints) {
  hints_ = hints;
  InvalidateLayout();
}

Vec2 RectTransform::Size() const {
  return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
  EnsureLayout();
  return drawn_.Local;
}

Affine RectTransform::ToCanvas() const {
  EnsureLayout();
  Affine result = ToParent();
  for (const GameObject* above = object_.Parent(); above != nullptr; above = above->Parent()) {
    result = above->transform_.ToParent() * result;
  }
  return result;
}

void RectTransform::SetWorldPosition(Vec2 position) {
  EnsureLayout();
  const GameObject* parent = object_.Parent();
  // `Position` is an offset from the place that the layout chose, so that is subtracted: with a
  // place of (100, 0), a target of (130, 20) in the parent's coordinates gives (30, 20).
  Position = (parent != nullptr ? parent->transform_.ToCanvas().Undo(position) : position) - drawn_.Place;
}

void RectTransform::InvalidateLayout() {
  // The mark has to reach the topmost object, the only one that `EnsureLayout` tests.
  for (GameObject* object = &object_; object != nullptr; object = object->parent_) {
    object->transform_.stale_ = true;
    object->transform_.measured_ = {};
  }
}

Vec2 RectTransform::Measure(float maxWidth) {
  const auto& [width, height] = fixedSize_;
  if (content_ == nullptr || (width && height)) return {width.value_or(0), height.value_or(0)};
  // Never negative, so the -1 of an empty measurement can't match. A fixed width replaces the
  // limit, so the content's height is measured for it.
  maxWidth = std::max(width.value_or(maxWidth), 0.0f);
  if (measured_[0].MaxWidth != maxWidth) {
    // The latest answer stays in front and a miss overwrites the older one. After 500 and then
    // 300, asking for 500 again is a swap without measuring.
    std::swap(measured_[0], measured_[1]);
    if (measured_[0].MaxWidth != maxWidth) measured_[0] = {maxWidth, content_->MeasureContent(maxWidth)};
  }
  return {width.value_or(measured_[0].Size.X), height.value_or(measured_[0].Size.Y)};
}

void RectTransform::Place(const Rect& rect) {
  const Vec2 size{std::max(rect.Width(), 0.0f), std::max(rect.Height(), 0.0f)};
  const Rect local{-size * pivot_, size - size * pivot_};
  drawn_.Place = rect.Min - local.Min;
  // A change further down would have marked this object too, so if it is fresh and of the same
  // size, the children can stay as they are, even when it has moved.
  if (!stale_ && local == drawn_.Local) return;
  drawn_.Local = local;
  stale_ = false;

  const bool isGroup = content_ != nullptr && content_->PlacesChildren();
  if (isGroup) content_->PlaceChildren(local);
  for (GameObject* child : object_.children_) {
    if (!isGroup || child->transform_.hints_.Floating) child->transform_.PlaceByAnchors(local);
  }
}

void RectTransform::PlaceByAnchors(const Rect& parent) {
  const Rect anchors{parent.Min + parent.Size() * anchorMin_, parent.Min + parent.Size() * anchorMax_};
  Rect rect = anchors.Inset(margins_);
  const bool spans[] = {anchorMin_.X != anchorMax_.X, anchorMin_.Y != anchorMax_.Y};
  // With the width spanned, the content is measured at that width, so that its height can follow
  // from it.
  const Vec2 wanted = spans[0] && spans[1] ? Vec2{} : Measure(spans[0] ? rect.Width() : CanvasSize.X);
  for (int axis = 0; axis < 2; ++axis) {
    // For anchors at x = 400, margins of 10, a pivot of 1 and a width of 100, the inset runs from
    // 410 back to 390. The pivot picks 390, and the object covers 290 to 390.
    if (spans[axis]) continue;
    // The margin on the pivot's side counts: an object in a corner keeps that far from both edges.
    rect.Min[axis] = Lerp(rect.Min[axis], rect.Max[axis], pivot_[axis]) - wanted[axis] * pivot_[axis];
    rect.Max[axis] = rect.Min[axis] + wanted[axis];
  }
  Place(rect);
}

void RectTransform::EnsureLayout() const {
  GameObject* root = &object_;
  while (root->Parent() != nullptr) root = root->Parent();
  if (root->transform_.stale_) root->transform_.PlaceByAnchors(CanvasRect);
}

void RectTransform::Notice(Component& component) {
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) drawn_.Graphics.push_back(graphic);
  if (auto* group = dynamic_cast<CanvasGroup*>(&component)) drawn_.Group = group;
  if (auto* content = dynamic_cast<LayoutContent*>(&component)) {
    // A group keeps its role whatever is added later; otherwise the newest content wins.
    if (content_ == nullptr || !content_->PlacesChildren()) content_ = content;
    InvalidateLayout();
  }
}

}  // namespace Crownspire
