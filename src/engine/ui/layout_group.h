#pragma once

#include "engine/core/component.h"

namespace Crownspire {

/// Places its object's children. Call `Transform().InvalidateLayout()` after changing a setting of a shown group.
class LayoutGroup : public Component, public LayoutContent {
 public:
  float Gap = 0;
  Insets Padding;

 protected:
  /// The children that take room.
  std::vector<RectTransform*> Members() const;

 private:
  bool PlacesChildren() const override { return true; }
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right, or a column from top to bottom.
///
/// Children get the size that they ask for, and those that grow share what is left. When a row is too narrow, its
/// widest children without a fixed width give way. When a column is too low, only those that grow do.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis axis)
      : CrossAlign(axis == Axis::Horizontal ? Align::Center : Align::Stretch), axis_(axis) {}

  /// A child with a fixed size is centred instead of stretched.
  Align CrossAlign;
  /// Where the children go when there is room to spare; `Stretch` widens the gaps.
  Align Justify = Align::Start;

 private:
  struct Slot {
    RectTransform* Member;
    Vec2 Size;
  };

  Vec2 MeasureContent(float maxWidth) override;
  void PlaceChildren(const Rect& area) override;

  int Along() const { return axis_ == Axis::Horizontal ? 0 : 1; }
  std::vector<Slot> MeasureMembers(float width) const;
  float Length(const std::vector<Slot>& slots) const;
  void Fit(std::vector<Slot>& slots, float length, bool grow) const;

  Axis axis_;
};

/// Equal cells, filled row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  /// 0 columns put all cells in one row. A cell width of 0 shares the group's width among the columns.
  GridLayout(int columns, Vec2 cellSize) : CellSize(cellSize), columns_(columns) {}

  Vec2 CellSize;

 private:
  Vec2 MeasureContent(float maxWidth) override;
  void PlaceChildren(const Rect& area) override;

  int columns_;
};

}  // namespace Crownspire
