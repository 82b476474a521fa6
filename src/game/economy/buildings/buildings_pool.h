#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Saves {
struct LocationSaveData;
struct OnlineSaveData;
}  // namespace Crownspire::Saves

namespace Crownspire::Locations {

struct BuildingTemplate;
class IBuilding;
class SimpleBuilding;
class UserBuilding;
class WonderBuilding;

/// The owner of every building of every city. All of them exist at all times, so that their modifiers count
/// everywhere; only those that the field has borrowed are active.
class BuildingsPool : public Utils::PersistentSingleton<BuildingsPool> {
 public:
  /// Where a building waits that has never been placed.
  static constexpr Vec3 OutOfField{-100, -100, 0};

  /// Creates the buildings that a city's record lists.
  void OnLoadComplete(const Saves::LocationSaveData& record);
  /// After all cities: adds the buildings and wonders that no record lists, and restores levels and income.
  void ActivateBuildings(const Saves::OnlineSaveData& save);
  void DeleteAll();

  /// User buildings come before decorations. With an empty city it looks in all of them.
  IBuilding* GetBuildingByName(std::string_view city, std::string_view name) const;
  /// The city's user buildings, then its decorations.
  std::vector<IBuilding*> GetBuildingsByLocation(std::string_view city) const;
  std::vector<UserBuilding*> GetUserBuildingsByLocation(std::string_view city) const;
  std::vector<UserBuilding*> GetAllUserBuildgins() const;
  const std::vector<WonderBuilding*>& GetAllWonders() const { return wonders_; }
  /// A draw by weight among the wonders that can take a card, or none.
  WonderBuilding* GetRandomWonder(bool fromAllList, bool ignoreMaxLvl) const;

  /// Takes a building back from the field.
  void ReturnBuilding(IBuilding& building);
  /// Moves a user building to another city's list. The caller then sets the building's own city.
  void ChangeBuildingLocation(IBuilding& building, std::string_view city);

 private:
  struct City {
    std::string Name;
    std::vector<Ref<UserBuilding>> UserBuildings;
    std::vector<Ref<IBuilding>> Decorations;
  };

  /// Makes the building, inactive, and enters it in the city's lists.
  SimpleBuilding& InstanciateBuilding(const BuildingTemplate& source, City& city, Vec3 position);
  void AddMissingBuildings();
  void GatherWonders();

  std::vector<City> cities_;
  std::vector<WonderBuilding*> wonders_;
};

}  // namespace Crownspire::Locations
