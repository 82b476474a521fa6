/*
 * Keeps a sprite and draws it; swapping it disturbs the layout only when the new one differs in
 * size.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace Crownspire {

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  const bool resized = sprite.Size() != sprite_.Size();
  sprite_ = std::move(sprite);
  if (resized) Transform().InvalidateLayout();
}

void Image::SetSpriteWithPivot(Sprite sprite) {
  if (sprite) Transform().SetPivot(sprite.Pivot());
  SetSprite(std::move(sprite));
}

void Image::Draw(DrawList& list, const Rect& rect) {
  if (!sprite_) return;
  Vec2 size = rect.Size();
  if (KeepsAspect) {
    const Vec2 own = sprite_.Size();
    // The smaller ratio fits both sides: 200 by 100 in a 100 by 100 rectangle gives 100 by 50.
    size = own * std::min(size.X / own.X, size.Y / own.Y);
  }
  list.AddSprite(sprite_, {rect.Center() - size / 2, rect.Center() + size / 2}, GetColor());
}

}  // namespace Crownspire
