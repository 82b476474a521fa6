/*
 * Creates the buildings of the loaded cities, keeps them in one list pair per city, and answers
 * lookups by name, city or lot. `OnLoadComplete` must run for the city records first, because
 * `ActivateBuildings` then fills the gaps, collects the wonders and restores progress over
 * whatever the lists hold. Wonders sit among the user buildings of some city and are also
 * reachable through `wonders_`, which holds plain pointers to the same objects. A building stays
 * in its city's list while the field borrows it.
 */
#include "game/economy/buildings/buildings_pool.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/sprite_renderer.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_data.h"

namespace Crownspire::Locations {
namespace {

Vec3 ToVector3(const Saves::SerializableVector3& position) {
  return {position.x, position.y, position.z};
}

// The building keeps a reference to `source` and not a copy, so the template must outlive it. The
// object starts detached, which lets the caller place it before it wakes.
SimpleBuilding& MakeBuilding(const BuildingTemplate& source) {
  GameObject& object = GameObject::CreateDetached(source.Name);
  auto& iso = object.AddComponent<IsoObject>();
  iso.Size = {static_cast<float>(source.Size), static_cast<float>(source.Size), 1};
  auto& picture = SpriteRenderer::Create("Picture", object, Sprite::Find(source.Sprite));
  if (source.Kind == BuildingKind::Wonder) return object.AddComponent<WonderBuilding>(source, iso, picture);
  if (source.Kind == BuildingKind::UserBuilding) return object.AddComponent<UserBuilding>(source, iso, picture);
  return object.AddComponent<SimpleBuilding>(source, iso, picture);
}

template <class T>
T* FindLive(const std::vector<Ref<T>>& buildings, std::string_view name) {
  for (const Ref<T>& building : buildings) {
    if (building->Name() == name) return building.Get();
  }
  return nullptr;
}

template <class Base, class T>
void Append(std::vector<Base*>& list, const std::vector<Ref<T>>& buildings) {
  for (const Ref<T>& building : buildings) list.push_back(&*building);
}

}  // namespace

void BuildingsPool::OnLoadComplete(const Saves::LocationSaveData& record) {
  const LocationInfo* location = LocationsList::Shipped().GetByName(record.Name);
  // A city that is not in the shipped list gets no entry in `cities_`. Later code therefore
  // dereferences `GetByName` for these names without a check.
  if (location == nullptr) return;
  City& city = cities_.emplace_back(City{record.Name});

  // A record that names anything but a building of its own kind and city is skipped.
  for (const Saves::SimpleBuildingSaveData& decoration : record.Decorations) {
    const BuildingTemplate* source = FindByName(location->Decorations.Buildings, decoration.Name);
    if (source != nullptr) InstanciateBuilding(*source, city, ToVector3(decoration.Position));
  }
  for (const Saves::UserBuildingSaveData& building : record.UserBuildings) {
    const BuildingTemplate* source = FindByName(location->AvailableBuildings->Buildings, building.Name);
    // A wonder is saved among the user buildings of the city it stands in, so a name that is not
    // one of the city's own is looked up among the wonders too.
    if (source == nullptr) source = FindByName(BuildingsList::Wonders().Buildings, building.Name);
    if (source != nullptr) InstanciateBuilding(*source, city, ToVector3(building.Position));
  }
}

void BuildingsPool::ActivateBuildings(const Saves::OnlineSaveData& save) {
  // Both steps come before the restore below, so that buildings without a record are in the lists
  // as well and get their unbuilt state. Wonders can be gathered only once all cities are loaded:
  // one whose record came later would be created a second time.
  AddMissingBuildings();
  GatherWonders();

  // Gives null for a building that its city's record does not list, which the restore methods take
  // as not built yet.
  const auto recordOf = [&save](const UserBuilding& building) {
    const Saves::LocationSaveData* city = save.FindLocation(building.Location()->Name);
    return city != nullptr ? FindByName(city->UserBuildings, building.Name()) : nullptr;
  };
  // All levels come first, since an income period depends on the modifiers of every city.
  const std::vector<UserBuilding*> buildings = GetAllUserBuildgins();
  for (UserBuilding* building : buildings) building->RestoreUpgrade(recordOf(*building));
  for (UserBuilding* building : buildings) building->RestoreIncome(recordOf(*building));
}

void BuildingsPool::AddMissingBuildings() {
  for (City& city : cities_) {
    for (const BuildingTemplate& source :
         LocationsList::Shipped().GetByName(city.Name)->AvailableBuildings->Buildings) {
      if (FindLive(city.UserBuildings, source.Name) == nullptr) InstanciateBuilding(source, city, OutOfField);
    }
  }
}

void BuildingsPool::GatherWonders() {
  // The last city of the shipped list takes in the wonders that no record places. If that city has
  // not been loaded, those wonders are left out of the pool.
  City* lastCity = FindByName(cities_, LocationsList::Shipped().Locations.back().Name);
  for (const BuildingTemplate& source : BuildingsList::Wonders().Buildings) {
    IBuilding* wonder = GetBuildingByName("", source.Name);
    if (wonder == nullptr && lastCity != nullptr) wonder = &InstanciateBuilding(source, *lastCity, OutOfField);
    if (wonder != nullptr) wonders_.push_back(&dynamic_cast<WonderBuilding&>(*wonder));
  }
}

SimpleBuilding& BuildingsPool::InstanciateBuilding(const BuildingTemplate& source, City& city, Vec3 position) {
  SimpleBuilding& building = MakeBuilding(source);
  // Position and city are set before the object becomes active, so its components wake with both
  // in place.
  building.IsoObject().SetPosition(position);
  building.SetLocation(LocationsList::Shipped().GetByName(city.Name));
  // It is active for a moment, so that it wakes and its modifiers register.
  building.Object().SetParent(&Object());
  building.Object().SetActive(false);

  // Wonders pass this cast too and go into the user buildings, where `GetBuildingByName` and the
  // restore loops find them.
  if (auto* userBuilding = dynamic_cast<UserBuilding*>(&building)) {
    city.UserBuildings.emplace_back(userBuilding);
  } else {
    city.Decorations.emplace_back(&building);
  }
  return building;
}

void BuildingsPool::DeleteAll() {
  // These pointers do not own the wonders, so they go before the objects do. The exchange below
  // empties `cities_` before the first `Destroy`, so a lookup made during the destruction finds no
  // building.
  wonders_.clear();
  for (const City& city : std::exchange(cities_, {})) {
    for (const Ref<UserBuilding>& building : city.UserBuildings) building->Object().Destroy();
    for (const Ref<IBuilding>& decoration : city.Decorations) decoration->Object().Destroy();
  }
}

IBuilding* BuildingsPool::GetBuildingByName(std::string_view city, std::string_view name) const {
  IBuilding* decoration = nullptr;
  for (const City& candidate : cities_) {
    if (!city.empty() && candidate.Name != city) continue;
    if (UserBuilding* building = FindLive(candidate.UserBuildings, name)) return building;
    // The first match is only remembered, because a later city may still hold a user building of
    // that name, which wins. With a decoration in the first city and a user building in the third,
    // the result is the one in the third.
    if (decoration == nullptr) decoration = FindLive(candidate.Decorations, name);
  }
  return decoration;
}

std::vector<IBuilding*> BuildingsPool::GetBuildingsByLocation(std::string_view city) const {
  std::vector<IBuilding*> buildings;
  if (const City* found = FindByName(cities_, city)) {
    Append(buildings, found->UserBuildings);
    Append(buildings, found->Decorations);
  }
  return buildings;
}

std::vector<UserBuilding*> BuildingsPool::GetUserBuildingsByLocation(std::string_view city) const {
  std::vector<UserBuilding*> buildings;
  if (const City* found = FindByName(cities_, city)) Append(buildings, found->UserBuildings);
  return buildings;
}

std::vector<UserBuilding*> BuildingsPool::GetAllUserBuildgins() const {
  std::vector<UserBuilding*> buildings;
  for (const City& city : cities_) Append(buildings, city.UserBuildings);
  return buildings;
}

WonderBuilding* BuildingsPool::GetRandomWonder(bool fromAllList, bool ignoreMaxLvl) const {
  std::vector<WonderBuilding*> lots;
  for (WonderBuilding* wonder : wonders_) {
    const LocationInfo* lock = wonder->LockToLocation();
    if (!fromAllList && lock != nullptr && !lock->Unlocked()) continue;
    // Each wonder enters as many times as it weighs, and one with a count of 0 cannot be drawn.
    // Weights of 3 and 1 make four lots, so the first wonder comes up three times in four.
    lots.insert(lots.end(), ignoreMaxLvl ? wonder->ChanceMultiply() : wonder->ChanceCount(), wonder);
  }
  if (lots.empty()) {
    Log::Warning("Not have wonders");
    return nullptr;
  }
  return lots[Random::Range(0, static_cast<int>(lots.size()))];
}

void BuildingsPool::ReturnBuilding(IBuilding& building) {
  building.Object().SetActive(false);
  building.Object().SetParent(&Object());
}

// The old list is found through the building's present city, so this has to run before
// `SetLocation`. Decorations, unknown cities and a move within the same city change nothing.
void BuildingsPool::ChangeBuildingLocation(IBuilding& building, std::string_view city) {
  auto* userBuilding = dynamic_cast<UserBuilding*>(&building);
  if (userBuilding == nullptr) return;
  City* from = FindByName(cities_, building.Location()->Name);
  City* to = FindByName(cities_, city);
  if (from == nullptr || to == nullptr || from == to) return;
  // The building is added only if it was really taken out of the old list, so it cannot end up in
  // two cities. `wonders_` needs no update, since the object itself stays the same.
  if (std::erase(from->UserBuildings, userBuilding) > 0) to->UserBuildings.emplace_back(userBuilding);
}

}  // namespace Crownspire::Locations
