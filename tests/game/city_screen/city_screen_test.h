/*
 * Gives the city screen's tests a common start and short names for the running screen's parts.
 * Enter comes first, since the accessors dereference instances that the running game provides.
 */
#pragma once

#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/economy_test.h"

namespace Crownspire {

/// Megapolis with round numbers and no income but the Cafe's, so that balances change only by what a test does.
class CityScreenTest : public EconomyTest {
 protected:
  using Mode = Enums::LocationUiStates;
  using Tab = Enums::MenuTabs;

  // With x multiplied by zero the prices stay flat: a Cafe level costs 100 and takes 1000 seconds.
  // Its income does grow, so level 2 pays 2468 once 5 seconds have passed.
  void Enter(const Drive::SaveRecipe& recipe) {
    StartWithBalance(recipe, R"({
      "Cafe": {"PriceCoins": "0*x+100", "BuildingTime": "0*x+1000", "PassiveCoins": "1234*x", "PassiveTime": "0*x+5",
               "MaxLevel": 25},
      "Market": {"PassiveCoins": "0x"}, "Factory": {"PassiveCoins": "0x"}, "Hotel": {"PassiveCoins": "0x"},
      "Airport": {"PassiveCoins": "0x"}, "Stadium": {"Modifier": "0*x+1"}})");
    Wait(1);
  }

  static UI::LocationUiSystem& Screen() { return *UI::LocationUiSystem::Instance(); }
  static UI::LocationTabsSystem& Tabs() { return *UI::LocationTabsSystem::Instance(); }
  static Mode CurrentMode() { return Screen().State.CurrentState(); }
  static double Coins() { return Score().GetCoins("Megapolis"); }

  void TapBuilding(std::string_view name) {
    TapAt(Building(name).Collider().Center());
    Wait(0.5);
  }
};

}  // namespace Crownspire
