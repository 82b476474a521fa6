#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Locations {

struct LocationInfo;
class Modificator;
class UserBuilding;

/// The hub of all live modifiers. A value is the product of those that match, to two decimals; 1 when none does.
class ModificatorSystem : public Utils::PersistentSingleton<ModificatorSystem> {
 public:
  void AddMod(Modificator& mod);
  void RemoveMod(const Modificator& mod);
  /// In the order of their registration.
  const std::vector<Modificator*>& GetAllModsByType(Enums::ModificatorTypes type) const;

  /// Counts only the modifiers without a target.
  double GetGlobalModsValue(Enums::ModificatorTypes type, DateTime time) const;
  /// Counts also those that target the city.
  double GetModsValueOnLocation(Enums::ModificatorTypes type, std::string_view city, DateTime time) const;
  double GetModsValueOnLocation(Enums::ModificatorTypes type, const LocationInfo& city, DateTime time) const;
  /// Counts also those that target the building or its city.
  double GetModsValueOnBuilding(Enums::ModificatorTypes type, const UserBuilding& building, DateTime time) const;
  double GetModsValueOnBuilding(Enums::ModificatorTypes type, const UserBuilding& building) const;

  /// Whether a building that stands collects this one's income for it.
  bool GetAutoCollectModifier(const UserBuilding& building) const;

 private:
  std::map<Enums::ModificatorTypes, std::vector<Modificator*>> mods_;
};

}  // namespace Crownspire::Locations
