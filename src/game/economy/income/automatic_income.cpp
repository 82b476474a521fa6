/*
 * Sums the rates of buildings whose income is collected without a tap, by their own parameters or
 * through a modifier, skipping those without passive income, and clamps the total.
 */
#include "game/economy/income/automatic_income.h"

#include "base/number_format.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/income/passive_income.h"

namespace Crownspire::Locations {

double AutomaticCps(const std::vector<UserBuilding*>& buildings) {
  double cps = 0;
  for (const UserBuilding* building : buildings) {
    const PassiveIncome* income = building->PassiveComponent();
    if (income != nullptr && income->AutoCollectWithMods()) cps += income->Cps();
  }
  return Utils::NumberFormat::ClampToMax(cps);
}

}  // namespace Crownspire::Locations
