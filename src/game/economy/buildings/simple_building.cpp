/*
 * Gives a building its name, texts and movability from its template and works out the canvas area
 * it covers.
 */
#include "game/economy/buildings/simple_building.h"

#include "engine/iso/iso_object.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/locale/localization.h"
#include "game/economy/buildings/buildings_list.h"
#include "game/economy/cities/catalog.h"

namespace Crownspire::Locations {

// The icon is taken now, while the renderer still shows the finished picture; `UserBuilding` later
// swaps the renderer's sprite.
SimpleBuilding::SimpleBuilding(const BuildingTemplate& source, Crownspire::IsoObject& isoObject,
                               SpriteRenderer& renderer)
    : template_(source), isoObject_(isoObject), renderer_(renderer), icon_(renderer.GetSprite()) {}

const std::string& SimpleBuilding::Name() const {
  return template_.Name;
}

bool SimpleBuilding::IsMovable() const {
  return template_.IsMovable;
}

std::string SimpleBuilding::DisplayName() const {
  return Localization::Get(template_.NameTerm);
}

Rect SimpleBuilding::Collider() const {
  const Vec2 footprint = Catalog::Shipped().TileSize * isoObject_.Size.X;
  const Vec2 corner = Transform().WorldPosition();
  // A picture lower than its footprint still gets the footprint's full height: with the corner at
  // 10, a footprint 4 high and a picture ending at 12, the top is 14.
  const float top = std::max(renderer_.Bounds().Max.Y, corner.Y + footprint.Y);
  return {{corner.X - footprint.X / 2, corner.Y}, {corner.X + footprint.X / 2, top}};
}

void SimpleBuilding::FitSpriteToGrid() {
  constexpr float GridScale = 0.74963397f;
  renderer_.Transform().Scale = {GridScale, GridScale};
  renderer_.Transform().Position = {};
}

}  // namespace Crownspire::Locations
