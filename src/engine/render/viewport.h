#pragma once

#include "engine/math/vector.h"

namespace Crownspire {

/// Where the canvas lies in a window, in pixels from its upper left corner. The rest is bars.
struct Viewport {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  /// As large as fits, in the middle.
  static Viewport Fit(int windowWidth, int windowHeight);

  float PixelsPerUnit() const;
  Vec2 ToCanvas(Vec2 windowPixel) const;
  Vec2 ToWindow(Vec2 canvasPoint) const;
};

}  // namespace Crownspire
