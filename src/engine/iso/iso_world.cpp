#include "engine/iso/iso_world.h"

#include <algorithm>

#include "engine/iso/iso_object.h"

namespace Crownspire {

Vec2 IsoWorld::Project(Vec3 step) const {
  return {(step.X - step.Y) * TileSize.X / 2, ((step.X + step.Y) / 2 + step.Z) * TileSize.Y};
}

Vec2 IsoWorld::IsoToScreen(Vec3 position) const {
  return Transform().ToCanvas().Apply(Project(position));
}

Vec3 IsoWorld::ScreenToIso(Vec2 point) const {
  const Vec2 local = Transform().ToCanvas().Undo(point);
  const float across = local.X / TileSize.X;
  const float away = local.Y / TileSize.Y;
  return {away + across, away - across, 0};
}

void IsoWorld::Place(IsoObject& object) const {
  object.Transform().Position = Project(object.Position());
}

// Of two square footprints that don't overlap, the one that can hide the other always has the nearer middle. So a plain
// sort by depth is exact, and no graph of who hides whom is needed.
void IsoWorld::SortChildren() {
  children_.clear();
  for (GameObject* child : Object().Children()) {
    IsoObject* iso = child->GetComponent<IsoObject>();
    if (iso != nullptr) Place(*iso);
    children_.push_back(iso != nullptr ? Child{child, static_cast<int>(iso->Layer), iso->Depth()}
                                       : Child{child, -1, 0});
  }
  const auto drawnBefore = [](const Child& a, const Child& b) {
    return a.Layer != b.Layer ? a.Layer < b.Layer : a.Depth > b.Depth;
  };
  if (std::is_sorted(children_.begin(), children_.end(), drawnBefore)) return;

  std::stable_sort(children_.begin(), children_.end(), drawnBefore);
  std::vector<GameObject*> order;
  for (const Child& child : children_) order.push_back(child.Object);
  Object().ReorderChildren(order);
}

}  // namespace Crownspire
