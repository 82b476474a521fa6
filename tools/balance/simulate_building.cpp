/*
 * Works out a building's figures by dividing or multiplying the game's formulas by the modifiers
 * in force. Times and prices are divided, so a modifier of 2 halves them, while coins are
 * multiplied. The modifiers are looked up at each call, so a figure follows the registry at once.
 */
#include "balance/simulate_building.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "balance/simulate_modificator.h"
#include "base/number_format.h"
#include "base/numbers.h"

namespace Crownspire::Simulation {

using Enums::ModificatorTypes;
using Utils::NumberFormat::ClampToMax;

bool SimulateBuilding::AutoCollectWithMods() const {
  return AutoCollect() || SimulateModificatorSystem::GetAutoCollectModifier(*this);
}

void SimulateBuilding::Upgrade() {
  if (Level != MaxLevel()) ++Level;
}

int SimulateBuilding::GetUpgradeTime(int level) const {
  return ToInt(Parameters.BuildingTime.GetDoubleValue(level) / ModsValue(ModificatorTypes::UpgradeTime));
}

double SimulateBuilding::GetCoinsCost(int level) const {
  return ClampToMax(
      std::floor(Parameters.PriceCoins.GetDoubleValue(level) / ModsValue(ModificatorTypes::BuildingCost)));
}

double SimulateBuilding::GetPassiveCoins(int level) const {
  double coins = Parameters.PassiveCoins.GetDoubleValue(level);
  const double period = GetPassiveTime(level, std::numeric_limits<double>::lowest());
  // A period under a second is turned into more coins: 10 coins each 0.25 seconds become 40. Cps
  // counts on this, as it divides by a period of at least 1.
  if (period < 1) coins *= 1 / period;
  const double passive = ModsValue(ModificatorTypes::PassiveCoins);
  const double all = ModsValue(ModificatorTypes::AllCoins);
  // Modifiers that multiply to 1 or less are left out, so they can't lower the income: 2 and 0.4
  // give 0.8, and the coins stay as they are.
  return ClampToMax(std::floor(passive * all > 1 ? passive * (all * coins) : coins));
}

double SimulateBuilding::GetPassiveTime(int level, double minValue) const {
  return ClampToMax(
      std::max(minValue, Parameters.PassiveTime.GetDoubleValue(level) / ModsValue(ModificatorTypes::IncomeTime)));
}

double SimulateBuilding::Cps() const {
  return Level == 0 ? 0 : ClampToMax(GetPassiveCoins() / GetPassiveTime(1.0f));
}

double SimulateBuilding::ModsValue(ModificatorTypes type) const {
  return SimulateModificatorSystem::GetModsValueOnBuilding(type, *this);
}

}  // namespace Crownspire::Simulation
