#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/text_layout.h"

namespace Crownspire {

/// Points of a rectangle, for anchors and pivots.
namespace At {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace At

class Node;
using Nodes = std::initializer_list<Node>;

/// The notation that layouts are written in: a handle of an object, each of whose methods sets something and returns
/// the handle. A new node is detached, so no hook runs until the finished tree is given a place.
///
///     Kit::Card({Kit::Icon("icons/gem", 96), Kit::Value(Styles::Body).Bind(count_).Grow()}).Gap(16)
class Node {
 public:
  explicit Node(std::string name = {});
  Node(GameObject& object) : object_(&object) {}

  GameObject& Object() const { return *object_; }
  operator GameObject&() const { return *object_; }

  /// Name whatever can be tapped or read: scripts find objects by name.
  Node Name(std::string name) const;
  Node Tag(std::string tag) const;
  /// Inactive from the start: its hooks wait until it is first shown.
  Node Hidden() const;
  /// Gives the tree its place, which runs its hooks. `InScene` makes it a root of the active scene.
  Node In(GameObject& parent) const;
  Node InScene() const;

  // Children.
  Node Add(Nodes children) const;
  Node Row(Nodes children) const;
  Node Column(Nodes children) const;
  /// A cell width of 0 shares the width among the columns.
  Node Grid(int columns, Vec2 cellSize, Nodes children = {}) const;
  Node Gap(float gap) const;
  Node Padding(float all) const { return Padding(all, all); }
  Node Padding(float sides, float topAndBottom) const { return Padding({sides, topAndBottom, sides, topAndBottom}); }
  Node Padding(const Insets& padding) const;
  Node AlignItems(Align align) const;
  Node Justify(Align align) const;

  // Its size, and its part in a row or column.
  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Size(float side) const { return Size(side, side); }
  Node Width(float width) const;
  Node Height(float height) const;
  Node Grow(float share = 1) const;
  Node AlignSelf(Align align) const;

  // Placing by anchors. In a row or column these three lift it out of the line.
  /// Puts this point of it on the same point of its parent.
  Node Anchor(Vec2 point) const;
  /// Along the whole of one edge: `At::Top`, `At::Bottom`, `At::Left` or `At::Right`.
  Node Dock(Vec2 edge) const;
  Node Stretch() const;
  /// Keeps this far from the edges that it is anchored to.
  Node Margin(float all) const { return Margin(Insets::All(all)); }
  Node Margin(const Insets& margins) const;
  Node Pivot(Vec2 point) const;
  Node Offset(float x, float y) const;
  Node Scale(float scale) const;
  Node Rotate(float degrees) const;

  // Its look.
  /// A rounded background, which stops touches.
  Node Fill(Color color, float radius = 0) const;
  Node Gradient(Color top, Color bottom, float radius = 0) const;
  Node Lip(Color color, float height) const;
  /// The colour of its text, image or background.
  Node Tint(Color color) const;
  /// Gives it a canvas group.
  Node Alpha(float alpha) const;
  Node Clip() const;
  /// For labels.
  Node Wrap() const;
  Node AlignText(TextAlign align) const;

  // Input.
  Node BlockInput(bool blocks = true) const;
  /// Touches pass through it and all below it.
  Node PassInput() const;
  /// Makes it a button if it isn't one.
  Node OnClick(std::function<void()> action) const;

  // Components.
  template <class T, class... Args>
  Node With(Args&&... args) const {
    object_->AddComponent<T>(std::forward<Args>(args)...);
    return *this;
  }

  /// Its component of this kind, or else the first one below it. Throws when there is none.
  template <class T>
  T& Get() const {
    T* found = object_->GetComponentInChildren<T>(true);
    if (found == nullptr) ThrowMissingComponent();
    return *found;
  }

  /// Points a field at the object, or at the component that `Get` finds. A canvas group is added when there is none.
  Node Bind(Ref<GameObject>& field) const;
  Node Bind(Ref<CanvasGroup>& field) const;
  template <class T>
  Node Bind(Ref<T>& field) const {
    field = &Get<T>();
    return *this;
  }

 private:
  [[noreturn]] void ThrowMissingComponent() const;
  Node Float(Vec2 anchorMin, Vec2 anchorMax) const;

  GameObject* object_;
};

/// A new object with the component `T`, whose `Layout(Node root)` builds the tree below it and binds its fields.
template <class T, class... Args>
Node Make(std::string name, Args&&... args) {
  const Node root(std::move(name));
  root.Object().AddComponent<T>(std::forward<Args>(args)...).Layout(root);
  return root;
}

}  // namespace Crownspire
