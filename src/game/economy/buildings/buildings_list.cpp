/*
 * Builds templates out of JSON: the record picks a catalog entry by name, that entry gives name,
 * sprite and size, and the record fills in the rest. The shipped wonders come through the resource
 * loader instead of being parsed here.
 */
#include "game/economy/buildings/buildings_list.h"

#include "base/json.h"
#include "game/economy/cities/catalog.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Locations {

BuildingTemplate::BuildingTemplate(const BuildingArt& art) : Name(art.Name), Sprite(art.Sprite), Size(art.Size) {}

BuildingTemplate BuildingTemplate::FromJson(const Json& json) {
  const BuildingArt* art = Catalog::Shipped().FindBuilding(json["Name"].AsString());
  // The next statement dereferences `art`, so this relies on `Fail` not returning.
  if (art == nullptr) json["Name"].Fail("is no building of the catalog");

  BuildingTemplate building(*art);
  building.Kind = json["IsMiracle"].Or(false) ? BuildingKind::Wonder : BuildingKind::UserBuilding;
  // The member's present value serves as the fallback, so a record without the key keeps the
  // default of the struct: `SecToFreeUpgrade`, for one, stays 60.
  building.IsMovable = json["IsMovable"].Or(building.IsMovable);
  building.NameTerm = json["NameTerm"].AsString();
  building.BonusDescriptionTerm = json["BonusDescriptionTerm"].AsString();
  building.Level0DescriptionTerm = json["Level0DescriptionTerm"].Or("");
  building.CollectsForTarget = json["CollectsForTarget"].Or(false);
  building.SecToFreeUpgrade = json["SecToFreeUpgrade"].Or(building.SecToFreeUpgrade);
  building.ChanceMultiply = json["ChanceMultiply"].Or(building.ChanceMultiply);
  building.LockToLocation = json["LockToLocation"].Or("");
  return building;
}

const BuildingsList& BuildingsList::Wonders() {
  return *Utils::ResourceLoader::GetData<BuildingsList>("Locations/Buildings_Wonders");
}

BuildingsList BuildingsList::FromJson(const Json& json) {
  return {json["Buildings"].AsList<BuildingTemplate>()};
}

}  // namespace Crownspire::Locations
