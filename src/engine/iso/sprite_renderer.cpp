/*
 * Takes an object's size and pivot from its sprite when the sprite changes, so that drawing only
 * has to pass on the rectangle it is given.
 */
#include "engine/iso/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace Crownspire {

SpriteRenderer& SpriteRenderer::Create(std::string name, GameObject& parent, Sprite sprite) {
  auto& renderer = GameObject::Create(std::move(name), parent).AddComponent<SpriteRenderer>();
  renderer.SetSprite(std::move(sprite));
  return renderer;
}

void SpriteRenderer::SetSprite(Sprite sprite) {
  // Setting the same sprite again leaves alone a size or pivot that was changed since.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Transform().SetSize(sprite_.Size());
  Transform().SetPivot(sprite_.Pivot());
}

void SpriteRenderer::Draw(DrawList& list, const Rect& rect) {
  if (sprite_ && GetColor().A > 0) list.AddSprite(sprite_, rect, GetColor());
}

}  // namespace Crownspire
