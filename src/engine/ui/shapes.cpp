#include "engine/ui/shapes.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Crownspire {

void Box::Draw(DrawList& list, const Rect& rect) {
  if (LipHeight > 0) {
    // Only the strip that shows is drawn: filling pixels is what costs without a graphics card.
    const float top = std::min(rect.Max.Y, rect.Min.Y + 2 * Radius);
    list.AddRoundedRect({rect.Min - Vec2{0, LipHeight}, {rect.Max.X, top}}, Radius, LipColor, LipColor);
  }
  list.AddRoundedRect(rect, Radius, GetColor(), BottomColor.value_or(GetColor()));
}

void Ring::Draw(DrawList& list, const Rect& rect) {
  const float radius = std::min(rect.Width(), rect.Height()) / 2;
  if (Fill > 0) list.AddRing(rect.Center(), radius, std::min(thickness_, radius), std::min(Fill, 1.0f), GetColor());
}

void Bar::Draw(DrawList& list, const Rect& rect) {
  list.AddRoundedRect(rect, rect.Height() / 2, TrackColor, TrackColor);
  const Rect inner = rect.Inset(Insets::All(rect.Height() / 8));
  // The fill runs between the round ends, so that even the least of it is a whole pill.
  const auto upTo = [&inner](float fill) {
    return Lerp(inner.Min.X + inner.Height(), inner.Max.X, std::clamp(fill, 0.0f, 1.0f));
  };
  if (ZoneFrom < 1) {
    // Square where it begins, so that it reads as the end of the track in another colour.
    const float radius = inner.Height() / 2;
    const float start = upTo(ZoneFrom) - radius;
    list.AddRoundedRect({{start, inner.Min.Y}, inner.Max}, radius, ZoneColor, ZoneColor);
    if (inner.Max.X - start > 2 * radius)
      list.AddRoundedRect({{start, inner.Min.Y}, {start + radius, inner.Max.Y}}, 0, ZoneColor, ZoneColor);
  }
  if (!(Fill > 0)) return;
  Rect filled = inner;
  filled.Max.X = upTo(Fill);
  list.AddRoundedRect(filled, filled.Height() / 2, Lerp(GetColor(), Color{}, 0.2f), GetColor());
}

}  // namespace Crownspire
