/*
 * Draws each pair of neighbouring points as a flat bar, turned to lie along the segment between
 * them, so fewer than two points draw nothing.
 */
#include "engine/iso/line_renderer.h"

#include "engine/render/draw_list.h"

namespace Crownspire {

void LineRenderer::Draw(DrawList& list, const Rect& /*rect*/) {
  for (std::size_t end = 1; end < Points.size(); ++end) {
    const Vec2 step = Points[end] - Points[end - 1];
    const float degrees = std::atan2(step.Y, step.X) / RadiansPerDegree;
    list.SetState(Affine::Of(Points[end - 1], degrees, {1, 1}), CanvasRect, 1);
    list.AddRoundedRect({{0, -Width / 2}, {step.Length(), Width / 2}}, 0, GetColor(), GetColor());
  }
}

}  // namespace Crownspire
