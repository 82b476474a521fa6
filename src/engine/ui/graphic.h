#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Crownspire {

class DrawList;

/// A component that draws in its object's rectangle, below the object's children.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// The list's state is already set for the object; `rect` is in the object's own coordinates.
  virtual void Draw(DrawList& list, const Rect& rect) = 0;

 private:
  Color color_;
};

}  // namespace Crownspire
