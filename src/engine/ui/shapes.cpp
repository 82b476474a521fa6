#include "engine/ui/shapes.h"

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
  if (!(Fill > 0)) return;
  Rect filled = rect.Inset(Insets::All(rect.Height() / 8));
  filled.Max.X = Lerp(filled.Min.X + filled.Height(), filled.Max.X, std::min(Fill, 1.0f));
  list.AddRoundedRect(filled, filled.Height() / 2, Lerp(GetColor(), Color{}, 0.2f), GetColor());
}

}  // namespace Crownspire
