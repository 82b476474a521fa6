/*
 * Hands out blocks from one pool for each look that the skin gives. Spawn finds or sets up the
 * pool, then places the block; Make serves as the pool's template and fits a new object with the
 * parts its type needs.
 */
#include "game/tower/blocks/block_pool.h"

#include "game/tower/blocks/falling_block.h"
#include "game/tower/blocks/game_block.h"
#include "game/tower/settings/building_settings.h"

namespace Crownspire::Tower {

using Enums::BlockTypes;

Block& BlockPool::Spawn(BlockTypes type, int height, Vec3 position, Vec3 size, GameObject& parent) {
  const BlockTemplate* look = skin_.GetBlock(type, height);
  const auto [entry, isNew] = pools_.try_emplace(look);
  ObjectPool& pool = entry->second;
  // A std::map doesn't move its elements, so the reference to the pool stays valid in the callback
  // as more looks are added.
  if (isNew) pool.SetTemplate([this, type, look, &pool]() -> GameObject& { return Make(type, *look, pool); });

  Block& block = *pool.Spawn(&parent).GetComponent<Block>();
  block.Place.Position = position;
  // A reused piece may still be tilted from its fall.
  block.Place.Rotation = {};
  block.Place.Scale = size;
  return block;
}

GameObject& BlockPool::Make(BlockTypes type, const BlockTemplate& look, ObjectPool& pool) const {
  GameObject& object = GameObject::CreateDetached("Block");
  Transform3D& place = Transform3D::Of(object);
  place.Scale = settings_.StartSize;
  auto& box = object.AddComponent<BoxMesh>();
  box.Picture = Sprite::Named(look.Texture);
  // Windows keep their width however narrow the tower gets.
  box.SidePictureWidth = settings_.StartSize.Z;
  // DrawBaseTextures looks up the box on the object, so the box is added first.
  auto& textures = object.AddComponent<TextureHelper>(settings_);
  textures.SideTextureHeight = look.SideTextureHeight;
  textures.DrawBaseTextures();

  const bool isLoose = type == BlockTypes::Tower && looseTower_;
  const bool isFalling = type == BlockTypes::Falling;
  // The argument is false for loose tower blocks and falling pieces, true for the ground and a
  // firm tower. GameBlock uses the body when it wakes, so the body goes on before it.
  if (type != BlockTypes::Game) object.AddComponent<RigidBody>(!isLoose && !isFalling);
  auto& block = object.AddComponent<Block>(pool, place, box, textures);
  if (isLoose) object.AddComponent<GameBlock>(block);
  if (isFalling) object.AddComponent<FallingBlock>(block);
  return object;
}

}  // namespace Crownspire::Tower
