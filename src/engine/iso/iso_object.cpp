/*
 * Stores the position and, if the parent carries an `IsoWorld`, has that place the object at once.
 */
#include "engine/iso/iso_object.h"

#include "engine/iso/iso_world.h"

namespace Crownspire {

void IsoObject::SetPosition(Vec3 position) {
  position_ = position;
  const GameObject* parent = Object().Parent();
  if (const IsoWorld* world = parent != nullptr ? parent->GetComponent<IsoWorld>() : nullptr) world->Place(*this);
}

}  // namespace Crownspire
