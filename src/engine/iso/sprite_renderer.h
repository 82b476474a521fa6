#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Crownspire {

/// A picture in the world: it has the sprite's own size, with the sprite's pivot on its object's position.
class SpriteRenderer : public Graphic {
 public:
  /// A new child object that shows the sprite.
  static SpriteRenderer& Create(std::string name, GameObject& parent, Sprite sprite);

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);

  /// On the canvas.
  Rect Bounds() const { return Transform().WorldRect(); }

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  Sprite sprite_;
};

}  // namespace Crownspire
