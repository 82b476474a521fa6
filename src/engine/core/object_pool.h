#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"

namespace Crownspire {

/// Makes a detached object with its children and components, anew at each call.
using ObjectTemplate = std::function<GameObject&()>;

/// Reuses the objects of one template. Those that it holds die with it.
class ObjectPool {
 public:
  ObjectPool() = default;
  explicit ObjectPool(ObjectTemplate make) : make_(std::move(make)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Clear(); }

  /// Changes the template and drops the objects of the old one.
  void SetTemplate(ObjectTemplate make);

  /// An active object as the parent's last child; a root of the scene without a parent.
  GameObject& Spawn(GameObject* parent);
  /// Deactivates the object and takes it out of the tree.
  void Despawn(GameObject& object);

 private:
  void Clear();

  ObjectTemplate make_;
  /// The detached parent of the spare objects.
  Ref<GameObject> shelf_;
};

}  // namespace Crownspire
