/*
 * Assembles a walker object and picks its picture from the direction of travel. A positive Y shows
 * the back, anything else the front.
 */
#include "game/economy/field/walker.h"

#include "engine/iso/iso_object.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/cities/catalog.h"

namespace Crownspire::Locations {

GameObject& Walker::Create(const WalkerArt& art) {
  GameObject& object = GameObject::CreateDetached(art.Name);
  object.AddComponent<IsoObject>();
  object.AddComponent<Walker>(art, SpriteRenderer::Create("Picture", object, Sprite()));
  return object;
}

Walker::Walker(const WalkerArt& art, SpriteRenderer& renderer)
    : renderer_(renderer), front_(Sprite::Find(art.Front)), back_(Sprite::Find(art.Back)) {}

void Walker::Face(Vec2 direction) {
  renderer_.SetSprite(direction.Y > 0 ? back_ : front_);
  // One picture serves both sides: going left mirrors it, and a purely vertical way leaves it
  // unmirrored.
  renderer_.Transform().Scale.X = direction.X < 0 ? -1 : 1;
}

}  // namespace Crownspire::Locations
