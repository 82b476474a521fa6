/*
 * Runs an endless carousel by moving a fixed ring of nodes and re-hanging elements as nodes wrap.
 * A slot is a place counted from the left, and `firstNode_` and `firstElement_` turn it into
 * indices of the two vectors. Dragging, inertia and tweens all end in `MoveScroll`, which shifts
 * the nodes, wraps them and then updates the scrollbar and the subclass. `InitFromChildrens` must
 * run before anything that selects or moves.
 */
#include "game/ui/lists/infinity_scroller.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/core/time.h"

namespace Crownspire::UI {
namespace {

constexpr float MaxHandleSize = 0.05f;

/// The index of the first match; logs when there is none.
std::optional<int> FindIndex(const std::vector<Ref<GameObject>>& objects, const InfinityScroller::Predicate& matches) {
  for (int index = 0; index < std::ssize(objects); ++index) {
    if (matches(*objects[index])) return index;
  }
  Log::Error("Scroll element not founded");
  return std::nullopt;
}

}  // namespace

void InfinityScroller::Layout(Node root) {
  Node("Content").Width(ContentWidth()).Bind(Content).In(root.BlockInput());
  Content->Transform().SetAnchors(At::Bottom, At::Top);
}

// With the default settings there are 7 nodes and a step of 300, so the width is 5 * 300 - 250 =
// 1250 and the centre lies at 625.
float InfinityScroller::ContentWidth() const {
  // At this width a node wraps, and the selection changes, just as the next node comes nearest to the centre.
  return static_cast<float>(NodeCount() - 2) * Step() - settings_.ElementWidth;
}

void InfinityScroller::InitFromChildrens() {
  if (Content->ChildCount() < NodeCount()) throw std::logic_error("A carousel needs an element for each of its nodes");
  // The elements are gathered before the nodes are made, because the nodes become children of
  // `Content` too.
  for (GameObject* element : std::vector(Content->Children())) {
    elements_.emplace_back(&Node(*element).Anchor(At::Bottom).Hidden().Object());
  }
  for (int index = 0; index < NodeCount(); ++index) {
    nodes_.emplace_back(
        &Node("Node").Dock(At::Left).Pivot(At::Bottom).Width(settings_.ElementWidth).In(*Content).Object());
  }
  // Element 0 goes to the leftmost slot, so the element first seen in the centre is number
  // `CenterSlot()`.
  Arrange(0);
  OnScrollChanged.Emit(CenterSlot());
  if (Scrollbar) Scrollbar->SetHandleSize(std::min(Step() / Scrollbar->Transform().Size().X, MaxHandleSize));
}

void InfinityScroller::SetSelected(int elementIndex) {
  speed_ = 0;
  drag_ = inertia_ = false;
  snapTween_.Kill();
  // Empties the slots while `firstElement_` still tells which elements hang there; `Arrange`
  // overwrites it.
  for (int slot = 0; slot < NodeCount(); ++slot) TakeOut(slot);
  // The difference may be negative. With 10 elements and centre slot 3, selecting element 0 starts
  // at -3, which `ElementIndexInSlot` turns into element 7.
  Arrange(elementIndex - CenterSlot());
  OnScrollChanged.Emit(CenterSlot());
  UpdateScrollbar();
  UpdateAfterMove();
}

void InfinityScroller::SetSelected(const Predicate& isWantedElement) {
  if (const auto index = FindIndex(elements_, isWantedElement)) SetSelected(*index);
}

Tween InfinityScroller::MoveToCenter(int nodeIndex) {
  inertia_ = false;
  snapTween_.Kill();
  const float start = nodes_.at(nodeIndex)->Transform().Position.X;
  // The tween yields absolute positions, but `MoveScroll` wants distances, so `previous` keeps the
  // last value. Moving by differences lets other nodes wrap during the glide.
  snapTween_ = Tween::Float(
      *this, start, ContentWidth() / 2, settings_.TransitionTime,
      [this, previous = std::make_shared<float>(start)](float x) { MoveScroll(x - std::exchange(*previous, x)); });
  return snapTween_.SetEase(settings_.TransitionCurve);
}

Tween InfinityScroller::MoveToCenter(const Predicate& isWantedNode) {
  const auto index = FindIndex(nodes_, isWantedNode);
  return index ? MoveToCenter(*index) : Tween();
}

void InfinityScroller::LateUpdate() {
  if (!drag_ && !inertia_) return;
  const int selected = SelectedIndex();
  MoveScroll(speed_);
  if (drag_) {
    // Each drag distance is used once; otherwise a finger held still would keep the carousel
    // moving.
    speed_ = 0;
  } else {
    // The power makes the decay independent of the frame rate: at 60 frames a second the default
    // rate keeps about 0.967 of the speed per frame.
    speed_ *= std::pow(settings_.DecelerationRate, Time::DeltaTime());
    if (std::abs(speed_) < 1) {
      speed_ = 0;
      inertia_ = false;
      if (settings_.SnapToCenter) MoveToCenter();
    }
  }
  if (SelectedIndex() != selected) OnScrollChanged.Emit(SelectedIndex());
}

void InfinityScroller::OnBeginDrag(PointerEvent&) {
  snapTween_.Kill();
  // `inertia_` may still be set here, but `LateUpdate` looks at `drag_` first and `OnEndDrag` sets
  // it anew.
  drag_ = true;
}

void InfinityScroller::OnDrag(PointerEvent& event) {
  speed_ = event.Delta.X * settings_.Sensivity;
}

void InfinityScroller::OnEndDrag(PointerEvent& event) {
  drag_ = false;
  inertia_ = settings_.Inertia;
  speed_ = event.Delta.X * settings_.Sensivity;
  if (!inertia_ && settings_.SnapToCenter) MoveToCenter();
}

void InfinityScroller::OnWheel(float steps) {
  if (nodes_.empty()) return;
  snapTween_.Complete();
  // A positive step brings in the left neighbour. `MoveToCenter` reports nothing itself, so the
  // new selection is announced when the glide completes.
  MoveToCenter(NodeInSlot(CenterSlot() + (steps > 0 ? -1 : 1))).OnComplete([this] {
    OnScrollChanged.Emit(SelectedIndex());
  });
}

int InfinityScroller::ElementIndexInSlot(int slot) const {
  const auto count = static_cast<int>(elements_.size());
  if (count == 0) throw std::logic_error("The carousel has not been initialised");
  // The remainder of a negative number is negative in C++, hence the added count and the second
  // remainder.
  return ((firstElement_ + slot) % count + count) % count;
}

void InfinityScroller::Hang(int slot) {
  GameObject& element = ElementInSlot(slot);
  element.SetParent(nodes_[NodeInSlot(slot)].Get());
  element.Transform().Position = {};
  element.SetActive(true);
  OnElementRevealed.Emit(ElementIndexInSlot(slot));
}

// Must run before `firstNode_` or `firstElement_` changes, since the slot is resolved through
// them.
void InfinityScroller::TakeOut(int slot) {
  ElementInSlot(slot).SetActive(false);
  ElementInSlot(slot).SetParent(&Object());
}

void InfinityScroller::Arrange(int firstElement) {
  firstNode_ = 0;
  firstElement_ = firstElement;
  for (int slot = 0; slot < NodeCount(); ++slot) {
    nodes_[slot]->Transform().Position.X = Step() * static_cast<float>(slot - CenterSlot()) + ContentWidth() / 2;
    Hang(slot);
  }
}

void InfinityScroller::MoveScroll(float distance) {
  for (const Ref<GameObject>& node : nodes_) node->Transform().Position.X += distance;

  const int last = NodeCount() - 1;
  // One turn of the loop moves one node to the other end, so a long jump takes several. If the
  // centre is 200 too far right with a step of 300, the last node jumps 2100 to the left and the
  // new centre is at -100. The small tolerance keeps rounding at exactly half a step from turning
  // the ring back and forth.
  while (std::abs(DistanceOfSlot(CenterSlot())) > Step() / 2 + 0.01f) {
    const bool leavesRight = DistanceOfSlot(CenterSlot()) > 0;
    const int leaving = leavesRight ? last : 0;
    const int turn = leavesRight ? -1 : 1;
    // With as many elements as nodes, the leaving element is also the one that enters, so it must
    // be taken out before `Hang` shows it again.
    TakeOut(leaving);
    nodes_[NodeInSlot(leaving)]->Transform().Position.X += Step() * static_cast<float>(turn * NodeCount());
    // Adding the node count keeps the sum from going below zero when the ring turns back.
    firstNode_ = NodeInSlot(NodeCount() + turn);
    firstElement_ = ElementIndexInSlot(turn);
    Hang(last - leaving);
  }
  UpdateScrollbar();
  UpdateAfterMove();
}

void InfinityScroller::UpdateScrollbar() {
  if (!Scrollbar) return;
  // The fraction makes the bar move smoothly between elements: element 4 standing 75 right of the
  // centre, with a step of 300, gives 3.75.
  const float place = static_cast<float>(ElementIndexInSlot(CenterSlot())) - DistanceOfSlot(CenterSlot()) / Step();
  Scrollbar->SetValue(place / static_cast<float>(elements_.size() - 1));
}

void AvatarScroller::InitFromChildrens() {
  InfinityScroller::InitFromChildrens();
  // The base class arranges the elements without calling this hook, so the first scales are set
  // here.
  UpdateAfterMove();
}

void AvatarScroller::UpdateAfterMove() {
  const float height = Content->Transform().Size().Y;
  for (int slot = 0; slot < NodeCount(); ++slot) {
    // 0 in the centre and 1 from half the content width outwards. At a distance of 300 of 625 it
    // is 0.48, which gives a scale of 0.76 when `MinScale` is 0.5.
    const float t = std::min(std::abs(DistanceOfSlot(slot)) / (ContentWidth() / 2), 1.0f);
    const float scale = Lerp(1.0f, MinScale, t);
    RectTransform& element = ElementInSlot(slot).Transform();
    element.Scale = {scale, scale};
    element.Position.Y = (height - element.Size().Y * MinScale) * t;
  }
}

}  // namespace Crownspire::UI
