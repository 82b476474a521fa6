/*
 * Converts between fingers, tiles and the screen, and tests whether a rectangle of tiles is free
 * by asking the field about each tile of its footprint.
 */
#include "game/economy/field/iso_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "engine/iso/iso_world.h"
#include "game/economy/field/field.h"

namespace Crownspire::Utils::IsoHelper {

Vec3 GetIsoPosition(const IsoWorld& world, const Finger& finger) {
  return world.ScreenToIso(finger.Position);
}

Vec3 GetIsoTilePosition(const IsoWorld& world, const Finger& finger) {
  const Vec3 position = GetIsoPosition(world, finger);
  // Floor, not a cast, keeps tiles right below zero: -0.5 belongs to tile -1, not to 0.
  return {std::floor(position.X), std::floor(position.Y), std::floor(position.Z)};
}

std::vector<Vec3> Footprint(Vec3 position, Vec3 size) {
  std::vector<Vec3> tiles;
  for (float x = 0; x < size.X; ++x) {
    for (float y = 0; y < size.Y; ++y) tiles.push_back(position + Vec3{x, y, 0});
  }
  return tiles;
}

bool ObjectsIsIntersect(const Locations::Field& field, Vec3 position, Vec3 size) {
  // An empty footprint, from a size of zero, intersects nothing.
  return !std::ranges::all_of(Footprint(position, size), [&field](Vec3 tile) { return field.IsTileFree(tile); });
}

bool IsoOnScreen(const IsoWorld& world, Vec3 position) {
  // Measured from the centre: a canvas 1000 wide reaches 500 + 50 = 550 to either side.
  const Vec2 reach = CanvasSize / 2 + CanvasSize / 20;
  const Vec2 point = world.IsoToScreen({position.X, position.Y, 0});
  return std::abs(point.X) < reach.X && std::abs(point.Y) < reach.Y;
}

}  // namespace Crownspire::Utils::IsoHelper
