#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene3d/transform3d.h"

namespace Crownspire {

/// A box as a camera sees it. The pose's scale is its size.
struct SeenBox {
  Pose Place;
  Rect OnCanvas;
};

/// The boxes' indices from back to front. Boxes that don't run through each other can always be painted in order, so
/// they need no depth buffer, and their edges and fades blend like any other picture's.
std::vector<std::size_t> BackToFront(std::span<const SeenBox> boxes, Vec3 viewDirection);

}  // namespace Crownspire
