#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Crownspire {
struct Finger;
class IsoWorld;
}  // namespace Crownspire
namespace Crownspire::Locations {
class Field;
}

namespace Crownspire::Utils::IsoHelper {

Vec3 GetIsoPosition(const IsoWorld& world, const Finger& finger);
/// The tile under the finger.
Vec3 GetIsoTilePosition(const IsoWorld& world, const Finger& finger);

/// The tiles that something of this size covers from this position.
std::vector<Vec3> Footprint(Vec3 position, Vec3 size);
/// Whether any of those tiles isn't free.
bool ObjectsIsIntersect(const Locations::Field& field, Vec3 position, Vec3 size);

/// Whether the point is in view, or within 5% of the screen beyond its edges.
bool IsoOnScreen(const IsoWorld& world, Vec3 position);

}  // namespace Crownspire::Utils::IsoHelper
