/*
 * Parks despawned objects under a detached shelf, made at the first despawn, and hands out the
 * last one parked before making another.
 */
#include "engine/core/object_pool.h"

namespace Crownspire {

void ObjectPool::SetTemplate(ObjectTemplate make) {
  Clear();
  make_ = std::move(make);
}

GameObject& ObjectPool::Spawn(GameObject* parent) {
  GameObject& object = shelf_ && shelf_->ChildCount() > 0 ? *shelf_->Children().back() : make_();
  object.SetActive(true);
  object.SetParent(parent);
  return object;
}

void ObjectPool::Despawn(GameObject& object) {
  if (!shelf_) shelf_ = &GameObject::CreateDetached("Pool");
  object.SetParent(shelf_.Get());
}

void ObjectPool::Clear() {
  if (shelf_) shelf_->Destroy();
  // `Destroy` waits for the frame's end, so the old shelf must be forgotten now or it could be
  // used again.
  shelf_ = nullptr;
}

}  // namespace Crownspire
