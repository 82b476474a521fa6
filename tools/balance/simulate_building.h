/*
 * Describes one building by its level and the game's parameters, and answers what it costs, pays
 * and takes. Cost, upgrade time, passive coins and passive time each come for a given level, for
 * the present one and for the next; the latter two pass on to the first, so each formula is
 * applied in one place.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/buildings/building_params.h"

namespace Crownspire::Simulation {

class SimulateModificator;

/// A building of the simulated city: a level, and the game's own balance formulas.
class SimulateBuilding {
 public:
  SimulateBuilding(std::string name, const Locations::BuidingParameters& parameters)
      : Name(std::move(name)), Parameters(parameters) {}

  // Modifiers recognise their target by this name, so two buildings of one name would share them.
  const std::string Name;
  // Only a reference, so the parameters must outlive the building.
  const Locations::BuidingParameters& Parameters;
  /// The modifiers that it grants.
  std::vector<const SimulateModificator*> Mods;
  // At level 0 the building earns nothing and the modifiers that have it as their source count as
  // 1.
  int Level = 0;

  Enums::BonusType BonusType() const { return Parameters.BonusType; }
  int MaxLevel() const { return Parameters.MaxLevel; }
  bool AutoCollect() const { return Parameters.AutoCollect; }
  bool AutoCollectWithMods() const;
  const SimulateModificator* Modificator() const { return Mods.empty() ? nullptr : Mods.front(); }

  void Upgrade();

  int GetUpgradeTime(int level) const;
  int GetUpgradeTime() const { return GetUpgradeTime(Level); }
  // The next level isn't held to MaxLevel, so at the top this asks the formula for a level that
  // Upgrade won't reach.
  int GetUpgradeTimeOnNextLevel() const { return GetUpgradeTime(Level + 1); }

  double GetCoinsCost(int level) const;
  double GetCoinsCost() const { return GetCoinsCost(Level); }
  double GetCoinsCostOnNextLevel() const { return GetCoinsCost(Level + 1); }

  double GetPassiveCoins(int level) const;
  double GetPassiveCoins() const { return GetPassiveCoins(Level); }
  double GetPassiveCoinsOnNextLevel() const { return GetPassiveCoins(Level + 1); }

  double GetPassiveTime(int level, double minValue) const;
  double GetPassiveTime(float minValue) const { return GetPassiveTime(Level, minValue); }
  double GetPassiveTimeOnNextLevel(float minValue) const { return GetPassiveTime(Level + 1, minValue); }

  /// Coins per second.
  double Cps() const;

 private:
  double ModsValue(Enums::ModificatorTypes type) const;
};

}  // namespace Crownspire::Simulation
