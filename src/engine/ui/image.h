#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Crownspire {

/// Shows a sprite, tinted by the colour. Unless its object has a size, it takes the sprite's own.
class Image : public Graphic, public LayoutContent {
 public:
  explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

  /// When false, the sprite is stretched over the rectangle instead of fitted inside it.
  bool KeepsAspect = true;

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  /// Also puts the object's pivot on the sprite's own, as things that stand in the world need.
  void SetSpriteWithPivot(Sprite sprite);

 private:
  void Draw(DrawList& list, const Rect& rect) override;
  Vec2 MeasureContent(float) override { return sprite_.Size(); }

  Sprite sprite_;
};

}  // namespace Crownspire
