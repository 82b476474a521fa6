/*
 * Scales the object to the sprite's proportions within `ImageSize`, again after each `SetSprite`.
 */
#include "game/foundation/views/fit_to_size.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace Crownspire::Utils {

void FitToSize::SetSprite(Sprite sprite) {
  if (Image* image = GetComponent<Image>()) image->SetSprite(std::move(sprite));
  Fit();
}

void FitToSize::Fit() {
  const Image* image = GetComponent<Image>();
  if (image == nullptr || !image->GetSprite()) return;
  const Vec2 size = image->GetSprite().Size();
  // The smaller ratio wins: a 400 by 100 sprite in a 200 by 200 box becomes 200 by 50.
  Transform().SetSize(size * std::min(ImageSize.X / size.X, ImageSize.Y / size.Y));
}

}  // namespace Crownspire::Utils
