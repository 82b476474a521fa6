/*
 * Keeps the live modifiers in lists by type and multiplies the matching ones on demand. Each value
 * query hands its list to `Product`, which asks `Applies` about every modifier; an empty name in
 * the query shuts out the targets of that kind. Nothing is cached, so a changed level or value
 * counts from the next query. The lists hold bare pointers, so a modifier has to be removed before
 * it dies.
 */
#include "game/economy/modifiers/modificator_system.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/modifiers/modificator.h"

namespace Crownspire::Locations {
namespace {

using Enums::ModificatorTypes;

/// No target has an empty name, so an empty city or building matches nothing.
bool Applies(const Modificator& mod, std::string_view city, std::string_view building) {
  const LocationInfo* targetCity = mod.TargetLocation();
  const UserBuilding* targetBuilding = mod.TargetBuilding();
  if (targetCity == nullptr && targetBuilding == nullptr) return true;
  // Either target is enough: a modifier with both a city and a building applies to that building
  // and to everything else in the city.
  return (targetCity != nullptr && targetCity->Name == city) ||
         (targetBuilding != nullptr && targetBuilding->Name() == building);
}

double Product(const std::vector<Modificator*>& mods, std::string_view city, std::string_view building, DateTime time) {
  double product = 1;
  for (const Modificator* mod : mods) {
    if (Applies(*mod, city, building)) product *= mod->GetValue(time);
  }
  // Only the finished product is rounded, so the factors lose nothing on the way: 1.25 times 1.25
  // is 1.5625 and gives 1.56.
  return Utils::NumberFormat::ClampToMax(RoundToHundredths(product));
}

}  // namespace

void ModificatorSystem::AddMod(Modificator& mod) {
  // The type is read only here; a modifier whose type changes later stays in its old list until it
  // registers again.
  mods_[mod.Type()].push_back(&mod);
}

void ModificatorSystem::RemoveMod(const Modificator& mod) {
  // Its destructor may be the caller, so it can't be asked for its type.
  for (auto& [type, mods] : mods_) std::erase(mods, &mod);
}

const std::vector<Modificator*>& ModificatorSystem::GetAllModsByType(ModificatorTypes type) const {
  // One shared empty list lets a reference be returned for an unknown type without adding an entry
  // to the map.
  static const std::vector<Modificator*> none;
  const auto found = mods_.find(type);
  return found != mods_.end() ? found->second : none;
}

double ModificatorSystem::GetGlobalModsValue(ModificatorTypes type, DateTime time) const {
  return Product(GetAllModsByType(type), "", "", time);
}

double ModificatorSystem::GetModsValueOnLocation(ModificatorTypes type, std::string_view city, DateTime time) const {
  return Product(GetAllModsByType(type), city, "", time);
}

double ModificatorSystem::GetModsValueOnLocation(ModificatorTypes type, const LocationInfo& city, DateTime time) const {
  return GetModsValueOnLocation(type, city.Name, time);
}

double ModificatorSystem::GetModsValueOnBuilding(ModificatorTypes type, const UserBuilding& building,
                                                 DateTime time) const {
  return Product(GetAllModsByType(type), building.Location()->Name, building.Name(), time);
}

double ModificatorSystem::GetModsValueOnBuilding(ModificatorTypes type, const UserBuilding& building) const {
  return GetModsValueOnBuilding(type, building, Time::UtcNow());
}

bool ModificatorSystem::GetAutoCollectModifier(const UserBuilding& building) const {
  return std::ranges::any_of(GetAllModsByType(ModificatorTypes::AutoCollect), [&building](const Modificator* mod) {
    // An auto-collect modifier is worth 1 at every level, so a product couldn't reveal it and its
    // building's present level is tested instead. The null test must come first, since modifiers
    // made in code may have no building; those never count here.
    return mod->Building() != nullptr && mod->Building()->UpgradeComponent()->Level >= 1 &&
           Applies(*mod, building.Location()->Name, building.Name());
  });
}

}  // namespace Crownspire::Locations
