#pragma once

#include "engine/core/object_pool.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene3d/mesh.h"
#include "engine/tween/tween.h"
#include "game/tower/blocks/texture_helper.h"

namespace Crownspire::Tower {

/// Any block of the tower scene, with its parts at hand. Its position and scale are those within the tower root.
class Block : public Component {
 public:
  Block(ObjectPool& pool, Transform3D& place, BoxMesh& box, TextureHelper& textures)
      : Place(place), Box(box), Textures(textures), pool_(pool) {}

  Transform3D& Place;
  BoxMesh& Box;
  TextureHelper& Textures;

  /// The moving block has none.
  RigidBody* Body() const { return GetComponent<RigidBody>(); }
  void AnimateTo(Vec3 position, Vec3 size, float seconds, Ease ease);
  void ReturnToPool() { pool_.Despawn(Object()); }

 private:
  void OnDisable() override { animation_.Kill(); }

  ObjectPool& pool_;
  Tween animation_;
};

}  // namespace Crownspire::Tower
