/*
 * Applies each step of a layout expression straight to the object behind the handle, so copies of
 * a Node all change the same object. Steps such as Fill, Alpha and OnClick add the component they
 * need. Others, such as Gap, Lip and Wrap, look it up with Get and throw if there is none, so they
 * must come after the step that creates it.
 */
#include "engine/ui/node.h"

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"

namespace Crownspire {
namespace {

// Changes a copy of the hints and sets it back whole, so that one step keeps what earlier ones
// set.
template <class Change>
Node ChangeHints(Node node, Change change) {
  LayoutHints hints = node.Object().Transform().Hints();
  change(hints);
  node.Object().Transform().SetHints(hints);
  return node;
}

}  // namespace

Node::Node(std::string name) : object_(&GameObject::CreateDetached(std::move(name))) {}

Node Node::Name(std::string name) const {
  object_->SetName(std::move(name));
  return *this;
}

Node Node::Tag(std::string tag) const {
  object_->SetTag(std::move(tag));
  return *this;
}

Node Node::Hidden() const {
  // Done while the node is still detached, this comes before any hook could run.
  object_->SetActive(false);
  return *this;
}

Node Node::In(GameObject& parent) const {
  object_->SetParent(&parent);
  return *this;
}

Node Node::InScene() const {
  return In(GameObject::Root());
}

Node Node::Add(Nodes children) const {
  // Children are attached in the order written, which is the order a layout group walks them in.
  for (const Node& child : children) child.In(*object_);
  return *this;
}

Node Node::Row(Nodes children) const {
  // The group sits on this very object, so a Gap, Padding or Justify later in the chain finds it
  // first.
  return With<LinearLayout>(Axis::Horizontal).Add(children);
}

Node Node::Column(Nodes children) const {
  return With<LinearLayout>(Axis::Vertical).Add(children);
}

Node Node::Grid(int columns, Vec2 cellSize, Nodes children) const {
  return With<GridLayout>(columns, cellSize).Add(children);
}

Node Node::Gap(float gap) const {
  // Get also searches below: on an object without its own group, this would set the gap of the
  // first group among its descendants.
  Get<LayoutGroup>().Gap = gap;
  return *this;
}

Node Node::Padding(const Insets& padding) const {
  Get<LayoutGroup>().Padding = padding;
  return *this;
}

Node Node::AlignItems(Align align) const {
  Get<LinearLayout>().CrossAlign = align;
  return *this;
}

Node Node::Justify(Align align) const {
  Get<LinearLayout>().Justify = align;
  return *this;
}

Node Node::Width(float width) const {
  object_->Transform().SetWidth(width);
  return *this;
}

Node Node::Height(float height) const {
  object_->Transform().SetHeight(height);
  return *this;
}

Node Node::Grow(float share) const {
  return ChangeHints(*this, [share](LayoutHints& hints) { hints.Grow = share; });
}

Node Node::AlignSelf(Align align) const {
  return ChangeHints(*this, [align](LayoutHints& hints) { hints.CrossAlign = align; });
}

Node Node::Float(Vec2 anchorMin, Vec2 anchorMax) const {
  object_->Transform().SetAnchors(anchorMin, anchorMax);
  // LayoutGroup::Members leaves out floating children, so anchors and a parent's row or column
  // don't both place the object.
  return ChangeHints(*this, [](LayoutHints& hints) { hints.Floating = true; });
}

Node Node::Anchor(Vec2 point) const {
  // Sets the pivot too, so a different Pivot has to follow this call in the chain; the same goes
  // for Dock.
  return Float(point, point).Pivot(point);
}

Node Node::Dock(Vec2 edge) const {
  // Top and Bottom have an X of 0.5 and span the width: At::Top gives anchors from {0, 1} to {1,
  // 1}. At::Left gives {0, 0} to {0, 1}.
  const bool spansWidth = edge.X == At::Center.X;
  return (spansWidth ? Float({0, edge.Y}, {1, edge.Y}) : Float({edge.X, 0}, {edge.X, 1})).Pivot(edge);
}

Node Node::Stretch() const {
  return Float(At::BottomLeft, At::TopRight);
}

Node Node::Margin(const Insets& margins) const {
  object_->Transform().SetMargins(margins);
  return *this;
}

Node Node::Pivot(Vec2 point) const {
  object_->Transform().SetPivot(point);
  return *this;
}

Node Node::Offset(float x, float y) const {
  object_->Transform().Position = {x, y};
  return *this;
}

Node Node::Scale(float scale) const {
  object_->Transform().Scale = {scale, scale};
  return *this;
}

Node Node::Rotate(float degrees) const {
  object_->Transform().Rotation = degrees;
  return *this;
}

Node Node::Fill(Color color, float radius) const {
  // A second Fill changes the same box. It leaves BottomColor alone, so a gradient's lower colour
  // outlives it.
  Box& box = object_->GetOrAddComponent<Box>();
  box.SetColor(color);
  box.Radius = radius;
  // A background that should let touches through needs BlockInput(false) after Fill.
  return BlockInput();
}

Node Node::Gradient(Color top, Color bottom, float radius) const {
  Fill(top, radius).Get<Box>().BottomColor = bottom;
  return *this;
}

Node Node::Lip(Color color, float height) const {
  // Needs a Fill or Gradient earlier in the chain.
  Box& box = Get<Box>();
  box.LipColor = color;
  box.LipHeight = height;
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

Node Node::Alpha(float alpha) const {
  // PassInput and Bind use this same group, so opacity and input settings share one component.
  object_->GetOrAddComponent<CanvasGroup>().Alpha = alpha;
  return *this;
}

Node Node::Clip() const {
  object_->Transform().ClipsChildren = true;
  return *this;
}

Node Node::Wrap() const {
  Get<Text>().SetWrap(true);
  return *this;
}

Node Node::AlignText(TextAlign align) const {
  Get<Text>().SetAlign(align);
  return *this;
}

Node Node::BlockInput(bool blocks) const {
  object_->Transform().BlocksInput = blocks;
  return *this;
}

Node Node::PassInput() const {
  object_->GetOrAddComponent<CanvasGroup>().ReceivesInput = false;
  return *this;
}

Node Node::OnClick(std::function<void()> action) const {
  object_->GetOrAddComponent<Button>().Clicked.Connect(nullptr, std::move(action));
  return *this;
}

Node Node::Bind(Ref<GameObject>& field) const {
  field = object_;
  return *this;
}

Node Node::Bind(Ref<CanvasGroup>& field) const {
  // Unlike the template, this looks only at the object itself, so a fade bound here can't end up
  // on a child's group.
  field = &object_->GetOrAddComponent<CanvasGroup>();
  return *this;
}

void Node::ThrowMissingComponent() const {
  // Naming the object points to the faulty step, since a long chain gives no other hint.
  throw std::logic_error("The layout asks \"" + object_->Name() + "\" for a component that it doesn't have");
}

}  // namespace Crownspire
