#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Crownspire {

/// One unbroken line through points of the canvas.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> Points;
  float Width = 2;

  void Draw(DrawList& list, const Rect& rect) override;
};

}  // namespace Crownspire
