/*
 * Reads the balance of the buildings from JSON and finds an entry by its building's name. An entry
 * starts with the defaults of its struct, and the fields present in the JSON replace them.
 */
#include "game/economy/buildings/building_params.h"

#include <algorithm>

#include "base/json.h"

namespace Crownspire::Locations {

BuidingParameters BuidingParameters::FromJson(const Json& json) {
  BuidingParameters entry;
  entry.Building = json["Building"].AsString();
  entry.MaxLevel = json["MaxLevel"].Or(entry.MaxLevel);
  // A missing formula stays "x", the level itself: without a price, level 7 would cost 7 coins.
  entry.PriceCoins = json["PriceCoins"].Or(entry.PriceCoins);
  entry.BuildingTime = json["BuildingTime"].Or(entry.BuildingTime);
  entry.BonusType = Enums::FromJson(json["BonusType"], entry.BonusType);
  entry.AutoCollect = json["AutoCollect"].Or(entry.AutoCollect);
  entry.PassiveCoins = json["PassiveCoins"].Or(entry.PassiveCoins);
  entry.PassiveTime = json["PassiveTime"].Or(entry.PassiveTime);
  entry.Modifier = json["Modifier"].Or(entry.Modifier);
  entry.ModificatorType = Enums::FromJson(json["ModificatorType"], entry.ModificatorType);
  entry.Target = Enums::FromJson(json["Target"], entry.Target);
  entry.TargetLocation = json["TargetLocation"].Or("");
  entry.TargetBuilding = json["TargetBuilding"].Or("");
  return entry;
}

// Searches from the front, so the first of two equal names wins, and an unknown name gives null.
// The pointer leads into `Buildings` and doesn't outlive a change to that list.
const BuidingParameters* BuildingParams::GetByName(std::string_view name) const {
  const auto found = std::ranges::find(Buildings, name, &BuidingParameters::Building);
  return found != Buildings.end() ? &*found : nullptr;
}

BuildingParams BuildingParams::FromJson(const Json& json) {
  return {json["Buildings"].AsList<BuidingParameters>()};
}

}  // namespace Crownspire::Locations
