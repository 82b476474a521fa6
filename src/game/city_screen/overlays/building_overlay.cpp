/*
 * Remembers one building and passes it to the subclass's UpdateView when set, when enabled and on
 * each Update.
 */
#include "game/city_screen/overlays/building_overlay.h"

#include "game/economy/buildings/user_building.h"

namespace Crownspire::UI {

void BuildingOverlay::SetBuilding(Locations::UserBuilding* building) {
  building_ = building;
  Update();
}

void BuildingOverlay::Update() {
  if (building_) UpdateView(*building_);
}

}  // namespace Crownspire::UI
