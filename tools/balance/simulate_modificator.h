#pragma once

#include <vector>

#include "base/formula.h"
#include "game/foundation/enums.h"

namespace Crownspire::Simulation {

class SimulateBuilding;

/// One multiplier: a fixed value, or a formula of its source building's level.
class SimulateModificator {
 public:
  /// Without a target it reaches every building of the simulated city.
  void Init(double value, const Utils::Formula* formula, Enums::ModificatorTypes type,
            const SimulateBuilding* sourceBuilding, const SimulateBuilding* targetBuilding);

  Enums::ModificatorTypes Type() const { return type_; }
  const SimulateBuilding* SourceBuilding() const { return sourceBuilding_; }
  const SimulateBuilding* TargetBuilding() const { return targetBuilding_; }

  double GetValue() const;
  double GetValue(int level) const;
  double GetValueOnNextLevel() const;

 private:
  double value_ = -1;
  const Utils::Formula* formula_ = nullptr;
  Enums::ModificatorTypes type_ = Enums::ModificatorTypes::None;
  const SimulateBuilding* sourceBuilding_ = nullptr;
  const SimulateBuilding* targetBuilding_ = nullptr;
};

/// The modifiers of the run that is under way. There is one registry in the process, so runs can't overlap.
namespace SimulateModificatorSystem {

using ModList = std::vector<const SimulateModificator*>;

struct ModsOfType {
  Enums::ModificatorTypes Type;
  ModList Mods;
};

void AddMod(const SimulateModificator& mod);
void RemoveMod(const SimulateModificator& mod);
void Clear();

double GetModsValueOnLocation(Enums::ModificatorTypes type);
double GetModsValueOnBuilding(Enums::ModificatorTypes type, const SimulateBuilding& building);
bool GetAutoCollectModifier(const SimulateBuilding& building);

/// In the order in which each type got its first modifier.
const std::vector<ModsOfType>& GetAllMods();
const ModList& GetModsByType(Enums::ModificatorTypes type);

}  // namespace SimulateModificatorSystem
}  // namespace Crownspire::Simulation
