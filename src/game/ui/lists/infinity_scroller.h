#pragma once

#include "base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"

namespace Crownspire::UI {

/// A carousel that wraps round without end. A small ring of nodes moves across the screen, and each element hangs in a
/// node while it is in sight. Put the elements under `Content`, at least as many as there are nodes, and then call
/// `InitFromChildrens` once. Elements stand on the bottom edge and need a size of their own.
class InfinityScroller : public Component, public DragHandler {
 public:
  struct Settings {
    /// Rounded up to an even number, plus one, this is the number of nodes.
    int ElementsOnScreenCount = 5;
    float ElementWidth = 250;
    float Spacing = 50;
    float Sensivity = 1;
    bool SnapToCenter = true;
    float TransitionTime = 0.3f;
    Ease TransitionCurve = Ease::OutQuint;
    bool Inertia = true;
    /// What is left of the speed after a second.
    float DecelerationRate = 0.135f;
  };
  using Predicate = std::function<bool(GameObject&)>;

  explicit InfinityScroller(const Settings& settings) : settings_(settings) {}
  void Layout(Node root);

  Ref<GameObject> Content;
  /// Optional.
  Ref<Crownspire::Scrollbar> Scrollbar;

  /// Gets the index of the centre's node, not of its element.
  Signal<int> OnScrollChanged;
  /// Gets the index of an element that has been hung into a node.
  Signal<int> OnElementRevealed;

  virtual void InitFromChildrens();

  /// The node in the centre.
  int SelectedIndex() const { return NodeInSlot(CenterSlot()); }
  GameObject& GetSelected() const { return ElementInSlot(CenterSlot()); }
  template <class T>
  T* GetSelected() const {
    return GetSelected().GetComponent<T>();
  }
  GameObject& GetGoByIndex(int index) const { return *elements_.at(index); }
  template <class T>
  T* GetElementByIndex(int index) const {
    return GetGoByIndex(index).GetComponent<T>();
  }

  /// Puts the element in the centre at once.
  void SetSelected(int elementIndex);
  void SetSelected(const Predicate& isWantedElement);
  /// Glides a node to the centre. That reports no change of the selection.
  Tween MoveToCenter() { return MoveToCenter(SelectedIndex()); }
  Tween MoveToCenter(int nodeIndex);
  Tween MoveToCenter(const Predicate& isWantedNode);

 protected:
  virtual void UpdateAfterMove() {}

  int NodeCount() const { return 2 * CenterSlot() + 1; }
  GameObject& ElementInSlot(int slot) const { return *elements_.at(ElementIndexInSlot(slot)); }
  /// How far to the right of the centre the slot's node is.
  float DistanceOfSlot(int slot) const {
    return nodes_.at(NodeInSlot(slot))->Transform().Position.X - ContentWidth() / 2;
  }
  float ContentWidth() const;

 private:
  void LateUpdate() override;
  bool AcceptsDrag(bool horizontal) const override { return horizontal && !nodes_.empty(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(float steps) override;

  int CenterSlot() const { return (settings_.ElementsOnScreenCount + 1) / 2; }
  float Step() const { return settings_.ElementWidth + settings_.Spacing; }
  int NodeInSlot(int slot) const { return (firstNode_ + slot) % NodeCount(); }
  int ElementIndexInSlot(int slot) const;
  void Hang(int slot);
  void TakeOut(int slot);
  void Arrange(int firstElement);
  void MoveScroll(float distance);
  void UpdateScrollbar();

  Settings settings_;
  std::vector<Ref<GameObject>> elements_;
  std::vector<Ref<GameObject>> nodes_;
  /// The node and the element in the leftmost slot; the others follow in ring order.
  int firstNode_ = 0;
  int firstElement_ = 0;
  /// In canvas units a frame.
  float speed_ = 0;
  bool drag_ = false;
  bool inertia_ = false;
  Tween snapTween_;
};

/// A carousel whose elements shrink and rise with their distance from the centre.
class AvatarScroller : public InfinityScroller {
 public:
  using InfinityScroller::InfinityScroller;

  float MinScale = 0.5f;

  void InitFromChildrens() override;

 private:
  void UpdateAfterMove() override;
};

}  // namespace Crownspire::UI
