/*
 * Weighs a wonder's unused cards and its level against its top level to tell whether more cards
 * are of use and whether the player owns it.
 */
#include "game/economy/buildings/wonder_building.h"

#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/cities/locations_list.h"

namespace Crownspire::Locations {

const LocationInfo* WonderBuilding::LockToLocation() const {
  return LocationsList::Shipped().GetByName(Template().LockToLocation);
}

int WonderBuilding::ChanceMultiply() const {
  return Template().ChanceMultiply;
}

bool WonderBuilding::HaveMaxCards() const {
  // With level 3, two unused cards and a top level of 5, 3 + 2 reaches 5 and ChanceCount gives 0.
  return UpgradeComponent()->Level + UpgradesUnlocked >= UpgradeComponent()->MaxLevel();
}

bool WonderBuilding::NotHaveCard() const {
  return UpgradesUnlocked <= 0 && UpgradeComponent()->Level == 0 && !UpgradeComponent()->UpgradeInProgress;
}

void WonderBuilding::AddUpgrade(int count) {
  newToUser_ = true;
  UpgradesUnlocked += count;
}

void WonderBuilding::RemoveUpgrade() {
  if (UpgradesUnlocked > 0) --UpgradesUnlocked;
  newToUser_ = false;
}

}  // namespace Crownspire::Locations
