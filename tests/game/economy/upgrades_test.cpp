/*
 * Follows upgrades from payment to completion, then the modifiers and improvements that change
 * their prices, times and income. Every test starts from the same balance with short formulas, so
 * prices and durations can be added up by hand. Wait and Away move the time on, and an upgrade's
 * state follows from the time that has passed. Modifiers live on their own game objects and act
 * until the object is destroyed.
 */
#include "game/economy/economy_test.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire {
namespace {

using namespace Locations;
using Enums::ModificatorTypes;

class Upgrades : public EconomyTest {
 protected:
  // Buildings start at level 5, and a formula gets the level being built. The next Cafe level
  // therefore costs 10 * 6 = 60 coins and takes 6 seconds. Formulas of the form 0*x+600 give the
  // same value at every level.
  void SetUp() override {
    StartWithBalance({.Crowns = 4, .Coins = 10'000, .Gems = 1000, .Level = 5, .Wonders = 1, .Cards = 1}, R"({
      "Cafe": {"MaxLevel": 20, "PriceCoins": "10*x", "BuildingTime": "x"},
      "Hotel": {"PriceCoins": "0x", "BuildingTime": "0*x+600"},
      "Market": {"PriceCoins": "0x", "BuildingTime": "0*x+0.4"},
      "Skyscraper": {"Modifier": "0*x+1.126"},
      "Stonehenge": {"Modifier": "0*x+1", "BuildingTime": "0*x+100"}})");
  }

  // Without a city and a building the modifier acts everywhere. The returned reference is valid
  // only until the modifier's object is destroyed.
  static CustomModifier& AddModifier(ModificatorTypes type, double value, const LocationInfo* city = nullptr,
                                     UserBuilding* building = nullptr) {
    auto& modifier = GameObject::Create("Bonus").AddComponent<CustomModifier>();
    modifier.Init(type, value, city, building);
    return modifier;
  }

  static double OnBuilding(ModificatorTypes type, std::string_view name) {
    return ModificatorSystem::Instance()->GetModsValueOnBuilding(type, Building(name));
  }

  static double OnCity(ModificatorTypes type, std::string_view name) {
    return ModificatorSystem::Instance()->GetModsValueOnLocation(type, name, Time::UtcNow());
  }
};

TEST_F(Upgrades, ArePaidAtOnceAndEndWhenTheirTimeHasPassed) {
  BuildingUpgrading& cafe = Upgrade("Cafe");
  cafe.StartUpgrade(10);
  // Levels 6 to 15 add up to 105, which makes 1050 coins and 105 seconds. The whole price is taken
  // at the start.
  EXPECT_EQ(Score().GetCoins("Megapolis"), 10'000 - 1050);
  const DateTime midway = Time::UtcNow().AddSeconds(50);
  Wait(104.5);
  EXPECT_EQ(cafe.Level, 5);
  Wait(1);
  EXPECT_EQ(cafe.Level, 15);
  // A moment before the end still answers with the old level, even when asked after the upgrade is
  // complete.
  EXPECT_EQ(cafe.GetLevel(midway), 5);

  Upgrade("Market").StartUpgrade(2);
  // Two levels of 0.4 seconds each are so short that they are finished without any waiting.
  EXPECT_EQ(Upgrade("Market").Level, 7);
}

TEST_F(Upgrades, StopAtTheTopLevelInPriceToo) {
  BuildingUpgrading& cafe = Upgrade("Cafe");
  const struct {
    double Coins;
    int Levels;
    double Price;
  } cases[] = {{59, 1, 60}, {209, 2, 130}, {210, 3, 210}, {1e9, 15, 1950}};
  double price = 0;
  for (const auto& expected : cases) {
    EXPECT_EQ(cafe.GetMaxLevelForCost(Time::UtcNow(), expected.Coins, price), expected.Levels);
    EXPECT_EQ(price, expected.Price);
  }

  // Asking for 100 levels buys the 15 that are left, and both price and duration cover just those.
  cafe.StartUpgrade(100);
  EXPECT_EQ(Score().GetCoins("Megapolis"), 10'000 - 1950);
  EXPECT_EQ(cafe.UpgradeTime(), 195);
  cafe.CompleteUpgrade(true, false, true);
  cafe.StartUpgrade(1);
  EXPECT_EQ(cafe.Level, 20);
  EXPECT_FALSE(cafe.UpgradeInProgress);
  EXPECT_EQ(cafe.GetMaxLevelForCost(Time::UtcNow(), 1e9, price), 0);
}

// Two levels take 1200 seconds, of which the last 120 are free. The price falls evenly over the
// 1080 before them and is rounded up.
TEST_F(Upgrades, TheGemPriceFallsToAFreeTail) {
  BuildingUpgrading& hotel = Upgrade("Hotel");
  hotel.StartUpgrade(2);
  const double fullPrice = BuildingUpgrading::PriceGems().GetDoubleValue(1200);
  EXPECT_EQ(hotel.Gems0Time, 120);
  EXPECT_EQ(hotel.GetGemsCost(), std::ceil(fullPrice));
  Away(1075);
  // With 125 seconds left, 5 of them still cost something, so the price is 1 gem. Ten seconds
  // later 115 are left and finishing is free.
  EXPECT_EQ(hotel.GetGemsCost(), 1);
  Away(10);
  EXPECT_EQ(hotel.GetGemsCost(), 0);
  hotel.CompleteUpgrade(true);
  EXPECT_EQ(Score().Gems(), 1000);

  hotel.StartUpgrade(2);
  Away(540);
  hotel.CompleteUpgrade(true);
  // After 540 seconds half of the 1080 paid seconds are gone, which halves the price.
  EXPECT_EQ(Score().Gems(), 1000 - std::ceil(fullPrice / 2));

  Upgrade("Cafe").StartUpgrade(15);
  // The total of 195 seconds is over a minute, but the rule looks at each level, and the longest
  // takes 20 seconds.
  EXPECT_EQ(Upgrade("Cafe").GetGemsCost(), 0) << "no single level lasts over a minute";
}

TEST_F(Upgrades, DoubleSpeedHalvesOnlyARunningUpgrade) {
  BuildingUpgrading& hotel = Upgrade("Hotel");
  const Saves::UserBuildingSaveData idle = Building("Hotel").ToSaveData();
  hotel.GiveX2Speed();
  EXPECT_EQ(Building("Hotel").ToSaveData(), idle);

  hotel.StartUpgrade(1);
  hotel.GiveX2Speed();
  EXPECT_NEAR(hotel.TimeLeft(), 300, 0.1);
  Away(301);
  // The double speed ended with the first upgrade. After 301 of 600 seconds this one is still
  // running, and the level stays at 6.
  hotel.StartUpgrade(1);
  Away(301);
  EXPECT_EQ(hotel.Level, 6);
  // The whole duration is halved, not just the time that remains: 600 becomes 300, and since 301
  // seconds have passed, the upgrade ends at once.
  hotel.GiveX2Speed();
  EXPECT_EQ(hotel.Level, 7);
}

// With the clock an hour back, the start lies in the future. The upgrade then counts from its full
// 600 seconds instead of waiting an extra hour.
TEST_F(Upgrades, AClockSetBackRestartsThem) {
  Upgrade("Hotel").StartUpgrade(1);
  ShiftDeviceClock(-3600);
  Away(100);
  EXPECT_NEAR(Upgrade("Hotel").TimeLeft(), 600, 0.1);
}

TEST_F(Upgrades, AWonderTakesACardOrWorkersWhoAskMoreEachTimeThatDay) {
  AddModifier(ModificatorTypes::UpgradeTime, 4);
  BuildingUpgrading& wonder = Upgrade("Stonehenge");
  const Utils::Formula& price = Score().ActionsCost->WondersGemPrice;
  for (int purchase = 0; purchase < 2; ++purchase) {
    // Passing true pays workers in gems and leaves the card alone. The second purchase of the day
    // costs the formula's value for 2, and a day later the price is back at the value for 1.
    wonder.StartUpgrade(1, true);
    wonder.CompleteUpgrade(true, true, false);
  }
  EXPECT_EQ(Score().Gems(), 1000 - price.GetIntValue(1) - price.GetIntValue(2));
  EXPECT_EQ(Wonder("Stonehenge").UpgradesUnlocked, 1);
  Away(86'400);
  EXPECT_EQ(wonder.GetWorkersGemsCost(), price.GetIntValue(1));

  wonder.StartUpgrade(1);
  EXPECT_EQ(Wonder("Stonehenge").UpgradesUnlocked, 0);
  // The modifier of 4 doesn't touch a wonder's time, but it cuts the hotel's 600 seconds to 150.
  EXPECT_EQ(wonder.UpgradeTime(), 100);
  EXPECT_EQ(Upgrade("Hotel").GetUpgradeTimeOnLevel(Time::UtcNow(), 6), 150);
}

TEST_F(Upgrades, ModifiersReachTheirTargetsAndLeaveWithTheirObject) {
  const ModificatorTypes cost = ModificatorTypes::BuildingCost;
  CustomModifier& global = AddModifier(cost, 1.125);
  AddModifier(cost, 2, &City("Megapolis"));
  AddModifier(cost, 3, nullptr, &Building("Cafe"));
  // The half is rounded to the even digit, so 1.125 becomes 1.12. The Cafe shows that rounding
  // comes after multiplying: 1.125 * 2 * 3 is 6.75, while 1.12 * 6 would give 6.72.
  EXPECT_EQ(OnBuilding(cost, "Bazaar"), 1.12);
  EXPECT_EQ(OnBuilding(cost, "Cafe"), 6.75);
  EXPECT_EQ(OnCity(cost, "Megapolis"), 2.25);
  global.Object().DestroyNow();
  // With the global modifier gone, 2 * 3 remains, and a cost modifier divides: 60 / 6 = 10.
  EXPECT_EQ(Upgrade("Cafe").GetUpgradeCostToNextLevel(Time::UtcNow()), 10);

  AddModifier(ModificatorTypes::TowerCoins, 100);
  // The Skyscraper's 1.126 becomes 1.13 before it is multiplied by 100; rounding at the end alone
  // would give 112.6.
  EXPECT_EQ(OnCity(ModificatorTypes::TowerCoins, "Megapolis"), 113) << "a building's own value is rounded first";
}

TEST_F(Upgrades, AnImprovementsReachFollowsFromItsKindAndTarget) {
  const struct {
    ModificatorTypes Type;
    std::string Target;
    std::vector<std::string> Reached;
  } cases[] = {{ModificatorTypes::AllCoins, "Megapolis/Cafe", {"Cafe", "Factory"}},
               {ModificatorTypes::PassiveCoins, "Megapolis/Cafe", {"Cafe"}},
               {ModificatorTypes::PassiveCoins, "Megapolis/Nothing", {"Cafe", "Factory"}},
               {ModificatorTypes::IncomeTime, "Megapolis/Bank", {"Factory"}},
               {ModificatorTypes::IncomeTime, "Megapolis/Cafe", {"Cafe"}},
               {ModificatorTypes::TowerCoins, "Megapolis/Skyscraper", {"Cafe", "Factory"}},
               {ModificatorTypes::TowerCoins, "", {"Cafe", "Factory", "Bazaar"}}};
  for (const auto& [type, target, expected] : cases) {
    ImprovementData improvement;
    improvement.ModType = type;
    improvement.TargetBuildingName = target;
    std::vector<std::string> reached;
    for (const char* building : {"Cafe", "Factory", "Bazaar"}) {
      // Drops what the previous round activated, so that effects don't pile up. Comparing with the
      // value before is needed because buildings may already have modifiers of their own.
      ImprovementsSystem::Instance()->LoadImprovements();
      const double before = OnBuilding(type, building);
      ImprovementsSystem::Instance()->ActivateImprovement(improvement, City("Megapolis"));
      if (OnBuilding(type, building) > before) reached.push_back(building);
    }
    EXPECT_EQ(reached, expected) << Enums::Name(type) << " " << target;
  }
}

TEST_F(Upgrades, ReadyImprovementsAreCountedUpToTheFirstThatIsTooDear) {
  const ImprovementsList& list = *City("Egypt").Improvements;
  const auto ready = [] { return ImprovementsSystem::Instance()->GetPreparedImprovementsCount("Egypt"); };
  // One improvement becomes affordable with each crown from StartPrestige on, both ends included.
  // With four crowns and a start at 2, that would be 4 - 2 + 1 = 3.
  const int affordable = 4 - list.StartPrestige + 1;
  EXPECT_EQ(ready(), affordable);
  // An activated improvement in the middle of the list is skipped and doesn't end the count.
  Utils::TriggerEvent(Events::ImprovementActivateEvent{&list.Improvements[1], &City("Egypt")});
  EXPECT_EQ(ready(), affordable - 1);
  Score().AddCoins(1e30, "Egypt");
  EXPECT_EQ(ready(), 5);
}

}  // namespace
}  // namespace Crownspire
