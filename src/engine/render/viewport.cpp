/*
 * Centres the canvas in a window with its proportions kept, and converts between window pixels,
 * whose Y runs down, and canvas units, whose Y runs up from the middle.
 */
#include "engine/render/viewport.h"

#include "engine/math/rect.h"

namespace Crownspire {
namespace {

Vec2 Middle(const Viewport& view) {
  // Halving comes last and in floats, so an odd width of 5 keeps its middle at 2.5.
  return Vec2{static_cast<float>(2 * view.X + view.Width), static_cast<float>(2 * view.Y + view.Height)} / 2;
}

}  // namespace

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
  Viewport view;
  const auto heightForWidth = static_cast<int>(static_cast<float>(windowWidth) * CanvasSize.Y / CanvasSize.X);
  // At least 1, so that `PixelsPerUnit` never divides by zero.
  view.Height = std::max(1, std::min(windowHeight, heightForWidth));
  view.Width = static_cast<int>(std::rint(CanvasSize.X * view.PixelsPerUnit()));
  view.X = (windowWidth - view.Width) / 2;
  view.Y = (windowHeight - view.Height) / 2;
  return view;
}

float Viewport::PixelsPerUnit() const {
  return static_cast<float>(Height) / CanvasSize.Y;
}

Vec2 Viewport::ToCanvas(Vec2 windowPixel) const {
  return (windowPixel - Middle(*this)) * Vec2{1, -1} / PixelsPerUnit();
}

Vec2 Viewport::ToWindow(Vec2 canvasPoint) const {
  return Middle(*this) + canvasPoint * Vec2{1, -1} * PixelsPerUnit();
}

}  // namespace Crownspire
