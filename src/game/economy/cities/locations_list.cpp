/*
 * Reads the cities and joins each one to its assets: buildings, improvements and tower settings by
 * the names in its JSON, and its art by the city's own name in the Catalog. Picture names are
 * copied from that art, so the two must agree on the city's name. Whether a city is unlocked is
 * not stored but worked out from the crowns at each call.
 */
#include "game/economy/cities/locations_list.h"

#include "base/json.h"
#include "engine/locale/localization.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/find_by_name.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/tower/settings/building_settings.h"
#include "game/tower/settings/tower_skin.h"

namespace Crownspire::Locations {
namespace {

/// The asset that a member names.
template <class T>
const T* Linked(const Json& name) {
  return Utils::ResourceLoader::GetData<T>(name.AsString());
}

}  // namespace

std::string LocationInfo::DisplayName() const {
  return Localization::Get(NameTerm);
}

bool LocationInfo::Unlocked() const {
  // The price is a threshold, and nothing is spent here: with a price of 50, 49 crowns keep the
  // city locked and 50 open it.
  return Utils::ScoreSystem::Instance()->AllCrowns() >= UnlockPrice;
}

int LocationInfo::ImprovementCount() const {
  return Improvements != nullptr ? static_cast<int>(Improvements->Improvements.size()) : 0;
}

LocationInfo LocationInfo::FromJson(const Json& json) {
  LocationInfo city;
  city.Name = json["Name"].AsString();
  city.NameTerm = json["NameTerm"].AsString();
  city.Hidden = json["Hidden"].Or(false);
  city.UnlockPrice = json["UnlockPrice"].Or(0);
  // Only this link is optional. Without it the pointer stays null, which ImprovementCount takes as
  // 0.
  if (json.Has("Improvements")) city.Improvements = Linked<ImprovementsList>(json["Improvements"]);
  city.AvailableBuildings = Linked<BuildingsList>(json["AvailableBuildings"]);
  city.GameMode = Enums::FromJson<Enums::GameMode>(json["GameMode"]);
  city.BuilderSettings = Linked<Tower::BuildingSettings>(json["BuilderSettings"]);

  // Art points into the shipped catalog, which must outlive the city. The lines after the null
  // check read through it.
  city.Art = Catalog::Shipped().FindCity(city.Name);
  if (city.Art == nullptr) json["Name"].Fail("is no city of the catalog");
  city.Icon = city.Art->Icon;
  city.LocationBackground = city.Art->Ground;
  city.TowerBackground = city.Art->TowerBackground;
  city.Skin = Tower::TowerSkin::FromArt(*city.Art);
  for (const BuildingArt& art : city.Art->Decorations) city.Decorations.Buildings.emplace_back(art);
  return city;
}

const LocationsList& LocationsList::Shipped() {
  return *Utils::ResourceLoader::GetData<LocationsList>("LocationsList");
}

const LocationInfo* LocationsList::GetByName(std::string_view name) const {
  return FindByName(Locations, name);
}

std::vector<const LocationInfo*> LocationsList::GetUnlockedLocations() const {
  std::vector<const LocationInfo*> unlocked;
  for (const LocationInfo& city : Locations) {
    // A hidden city is left out even when its price is met, though GetByName still finds it.
    if (city.Unlocked() && !city.Hidden) unlocked.push_back(&city);
  }
  return unlocked;
}

LocationsList LocationsList::FromJson(const Json& json) {
  return {json["Locations"].AsList<LocationInfo>()};
}

}  // namespace Crownspire::Locations
