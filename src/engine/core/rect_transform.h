#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/affine.h"

namespace Crownspire {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class LayoutContent;

/// How a child sits across a row or column, or how the children sit along it.
enum class Align { Start, Center, End, Stretch };

/// What an object asks of the row, column or grid that it is in.
struct LayoutHints {
  /// Its share of the spare room along the line.
  float Grow = 0;
  /// In place of the group's own choice.
  std::optional<Align> CrossAlign;
  /// A floating object takes no room in the group and is placed by its anchors.
  bool Floating = false;
};

/// An object's rectangle, in canvas units with y up.
///
/// Its size on each axis is the first of: the span between two anchors that lie apart, less the margins; the size that
/// was set; what its content needs. In a row, column or grid the group places it instead of its anchors. `Position`
/// moves its pivot away from that place, so moving, scaling and turning never cause a new layout.
class RectTransform {
 public:
  explicit RectTransform(GameObject& object) : object_(object) {}

  Vec2 Position;
  Vec2 Scale{1, 1};
  /// Degrees anticlockwise.
  float Rotation = 0;
  /// Whether a touch stops here, whatever lies below.
  bool BlocksInput = false;
  bool ClipsChildren = false;

  /// Anchors are fractions of the parent and the pivot one of the object, from the lower left. All begin at the centre.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return pivot_; }
  void SetMargins(const Insets& margins);
  const Insets& Margins() const { return margins_; }

  void SetSize(Vec2 size);
  /// None gives the axis back to the content.
  void SetWidth(std::optional<float> width) { SetFixedSize(0, width); }
  void SetHeight(std::optional<float> height) { SetFixedSize(1, height); }
  std::optional<float> FixedSize(int axis) const { return fixedSize_[axis]; }

  const LayoutHints& Hints() const { return hints_; }
  void SetHints(const LayoutHints& hints);

  /// Everything from here on lays out first if it must, so the answers are never stale.
  Vec2 Size() const;
  /// In its own coordinates, whose origin is the pivot.
  Rect LocalRect() const;
  Affine ToCanvas() const;
  /// Where the pivot is on the canvas.
  Vec2 WorldPosition() const { return ToCanvas().Origin; }
  void SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return ToCanvas().Bounds(LocalRect()); }

  /// Lays out whatever is stale in the whole tree that it belongs to.
  void EnsureLayout() const;
  /// For whoever changes what the content needs.
  void InvalidateLayout();
  /// The size that it would like, given at most this width.
  Vec2 Measure(float maxWidth);
  /// For groups: gives it this rectangle, in its parent's coordinates.
  void Place(const Rect& rect);

  /// What the canvas reads in every frame, without a search through the components or a test for stale layout.
  struct Drawn {
    Rect Local;
    /// Where the layout put the pivot, in the parent's coordinates.
    Vec2 Place;
    std::vector<Graphic*> Graphics;
    CanvasGroup* Group = nullptr;
  };
  const Drawn& AsDrawn() const { return drawn_; }
  Affine ToParent() const { return Affine::Of(drawn_.Place + Position, Rotation, Scale); }

 private:
  friend class GameObject;

  struct Measurement {
    float MaxWidth = -1;
    Vec2 Size;
  };

  void Notice(Component& component);
  void SetFixedSize(int axis, std::optional<float> size);
  void PlaceByAnchors(const Rect& parent);

  GameObject& object_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Insets margins_;
  std::array<std::optional<float>, 2> fixedSize_;
  LayoutHints hints_;
  LayoutContent* content_ = nullptr;
  /// A group asks twice: for the natural size, then for the height at the width that it grants.
  std::array<Measurement, 2> measured_;
  bool stale_ = true;
  Drawn drawn_;
};

/// What a component adds to its object's layout: a size that it needs, and perhaps places for the children.
class LayoutContent {
 public:
  virtual Vec2 MeasureContent(float maxWidth) = 0;
  /// True for a group, which then gets to `Place` each active child that doesn't float.
  virtual bool PlacesChildren() const { return false; }
  virtual void PlaceChildren(const Rect& /*area*/) {}

 protected:
  ~LayoutContent() = default;
};

}  // namespace Crownspire
