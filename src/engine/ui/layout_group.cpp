/*
 * Measures a group's children and then places them in a row, a column or a grid. Both passes of a
 * linear layout begin with MeasureMembers, and Fit adapts the slots to the room. Placing works
 * with distances from the top left corner, which FromTopLeft turns into rectangles. Along() picks
 * the Vec2 index, 0 for X and 1 for Y, so that one code serves both axes.
 */
#include "engine/ui/layout_group.h"

namespace Crownspire {
namespace {

// Stretch counts as centred here, which serves a fixed-size child and a lone child of a spreading
// line.
float Offset(Align align, float spare) {
  if (align == Align::Start) return 0;
  return align == Align::End ? spare : spare / 2;
}

/// A rectangle given by its distance from the area's top left corner.
Rect FromTopLeft(const Rect& area, Vec2 distance, Vec2 size) {
  // Y grows upwards, so going down subtracts from the area's top, and the height leads on to the
  // lower corner.
  const Vec2 corner{area.Min.X + distance.X, area.Max.Y - distance.Y - size.Y};
  return {corner, corner + size};
}

// One gap fewer than cells: 3 cells of 100 with gaps of 10 take 3 * 110 - 10 = 320.
float Span(int count, float cell, float gap) {
  return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (GameObject* child : Object().Children()) {
    if (child->IsActiveSelf() && !child->Transform().Hints().Floating) members.push_back(&child->Transform());
  }
  return members;
}

std::vector<LinearLayout::Slot> LinearLayout::MeasureMembers(float width) const {
  std::vector<Slot> slots;
  for (RectTransform* member : Members()) slots.push_back({member, member->Measure(width)});
  return slots;
}

float LinearLayout::Length(const std::vector<Slot>& slots) const {
  float length = Span(static_cast<int>(slots.size()), 0, Gap);
  for (const Slot& slot : slots) length += slot.Size[Along()];
  return length;
}

void LinearLayout::Fit(std::vector<Slot>& slots, float length, bool grow) const {
  const int along = Along();
  float shares = 0;
  for (const Slot& slot : slots) shares += slot.Member->Hints().Grow;

  // While a row is only being measured, growing children keep the size they ask for, unless the
  // row is too long.
  if (shares > 0 && (grow || Length(slots) > length)) {
    // Growing children start from nothing, so that equal shares give equal sizes.
    for (Slot& slot : slots) {
      if (slot.Member->Hints().Grow > 0) slot.Size[along] = 0;
    }
    const float spare = std::max(length - Length(slots), 0.0f);
    // With 90 to spare, shares of 1 and 2 add 30 and 60.
    for (Slot& slot : slots) slot.Size[along] += spare * slot.Member->Hints().Grow / shares;
  }
  if (axis_ == Axis::Vertical) return;

  if (const float excess = Length(slots) - length; excess > 0.01f) {
    std::vector<Slot*> flexible;
    // Once the flexible widths are added back, this is the length less the gaps and the fixed
    // children.
    float room = -excess;
    for (Slot& slot : slots) {
      if (slot.Member->FixedSize(0)) continue;
      flexible.push_back(&slot);
      room += slot.Size.X;
    }
    std::ranges::stable_sort(flexible, {}, [](const Slot* slot) { return slot->Size.X; });
    for (auto left = static_cast<float>(flexible.size()); Slot * slot : flexible) {
      // Going from the narrowest up, each gets at most an equal part of the remaining room, and
      // what it leaves goes to the wider ones. Widths of 40, 100 and 200 in a room of 240 become
      // 40, 100 and 100.
      slot->Size.X = std::min(slot->Size.X, std::max(room, 0.0f) / left--);
      room -= slot->Size.X;
    }
  }
  // Widths may have changed above, and a child's height can depend on its width.
  for (Slot& slot : slots) slot.Size.Y = slot.Member->Measure(slot.Size.X).Y;
}

Vec2 LinearLayout::MeasureContent(float maxWidth) {
  const float width = maxWidth - Padding.Total().X;
  std::vector<Slot> slots = MeasureMembers(width);
  if (axis_ == Axis::Horizontal) Fit(slots, width, false);

  const int across = 1 - Along();
  Vec2 size;
  size[Along()] = Length(slots);
  for (const Slot& slot : slots) size[across] = std::max(size[across], slot.Size[across]);
  return size + Padding.Total();
}

void LinearLayout::PlaceChildren(const Rect& area) {
  const Rect inner = area.Inset(Padding);
  const int along = Along();
  const int across = 1 - along;
  std::vector<Slot> slots = MeasureMembers(inner.Width());
  Fit(slots, inner.Size()[along], true);

  const float spare = inner.Size()[along] - Length(slots);
  const bool spreads = Justify == Align::Stretch && slots.size() > 1;
  // Three children with 60 to spare and a Gap of 10 stand 10 + 60 / 2 = 40 apart.
  const float gap = Gap + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);
  Vec2 distance;
  distance[along] = spreads ? 0 : Offset(Justify, spare);
  for (Slot& slot : slots) {
    const Align align = slot.Member->Hints().CrossAlign.value_or(CrossAlign);
    if (align == Align::Stretch && !slot.Member->FixedSize(across)) slot.Size[across] = inner.Size()[across];
    distance[across] = Offset(align, inner.Size()[across] - slot.Size[across]);
    slot.Member->Place(FromTopLeft(inner, distance, slot.Size));
    distance[along] += slot.Size[along] + gap;
  }
}

Vec2 GridLayout::MeasureContent(float maxWidth) {
  const auto count = static_cast<int>(Members().size());
  const int columns = columns_ > 0 ? columns_ : std::max(count, 1);
  const float width = CellSize.X > 0 ? Span(columns, CellSize.X, Gap) + Padding.Total().X : maxWidth;
  // Adding columns - 1 rounds up to whole rows: 7 cells in 3 columns need 9 / 3 = 3.
  return {width, Span((count + columns - 1) / columns, CellSize.Y, Gap) + Padding.Total().Y};
}

void GridLayout::PlaceChildren(const Rect& area) {
  const Rect inner = area.Inset(Padding);
  const std::vector<RectTransform*> members = Members();
  const int columns = columns_ > 0 ? columns_ : std::max(static_cast<int>(members.size()), 1);
  Vec2 cell = CellSize;
  // The inverse of Span: a width of 320 with 3 columns and gaps of 10 gives 330 / 3 - 10 = 100.
  if (cell.X <= 0) cell.X = (inner.Width() + Gap) / static_cast<float>(columns) - Gap;

  for (int index = 0; RectTransform * member : members) {
    const int row = index / columns;
    const Vec2 place{static_cast<float>(index++ % columns), static_cast<float>(row)};
    member->Place(FromTopLeft(inner, place * (cell + Vec2{Gap, Gap}), cell));
  }
}

}  // namespace Crownspire
