#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Crownspire::Utils {

/// Sizes its object so that its image's sprite just fits into a box, undistorted.
class FitToSize final : public Component {
 public:
  explicit FitToSize(Vec2 imageSize = {200, 200}) : ImageSize(imageSize) {}

  Vec2 ImageSize;

  void SetSprite(Sprite sprite);
  /// Does nothing without an image or a sprite.
  void Fit();
};

}  // namespace Crownspire::Utils
