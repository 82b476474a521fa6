/*
 * Checks the cards of the city's building, wonder and upgrade tabs by pressing them as a player
 * would. The usual test enters with the fixture's flat prices, plays a script of presses and
 * expectations, and compares coins, gems or levels read straight from the economy. The test with
 * steep prices sets up its own balance and works out the expected card afresh after every change.
 */
#include <functional>

#include "drive/inspector.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/city_screen/buildings/buildings_tab.h"
#include "game/city_screen/city_screen_test.h"
#include "game/city_screen/coin_text.h"
#include "game/economy/modifiers/modificator.h"

namespace Crownspire {
namespace {

using CityCards = CityScreenTest;

// Three cards of 300 with two gaps of 20 take exactly 940 and still fit; a fourth makes the row
// scroll. Two cards leave 940 - 600 = 340 for their single gap. With fewer than two there is no
// gap to widen, so it stays 20.
TEST(BuildingsRow, SpreadsWhatFitsAndScrollsWhatDoesNot) {
  for (const auto& [cards, scrolls, spacing] :
       {std::tuple(0, false, 20), {1, false, 20}, {2, false, 340}, {3, false, 20}, {4, true, 20}}) {
    const auto spread = UI::LocationTabs::BuildingsTab::Spread(940, 300, cards, 20);
    EXPECT_EQ(spread.Scrolls, scrolls) << cards;
    EXPECT_EQ(spread.Spacing, spacing) << cards;
  }
}

TEST_F(CityCards, ABuildingCanBeBoughtForExactlyItsPriceAndCancellingIsFree) {
  Enter({.Coins = 99});
  Play("press Building_Button\nwait 1\nexpect-disabled Card_Cafe/UpgradeButton\nexpect-no BuildingsCount/Badge");
  Score().AddCoins(1, "Megapolis");
  Play("expect BuildingsCount 1\npress Card_Cafe/UpgradeButton\npress CancelMove");
  EXPECT_EQ(Coins(), 100);
  Play("press Building_Button\npress Card_Cafe/UpgradeButton\npress ConfirmMove\nexpect-no BuildingsCount/Badge");
  EXPECT_EQ(Coins(), 0);
}

// From level 17 of 25 eight levels are left, so x10 and x100 both show 8, priced 800, which 750
// coins cannot pay; Max shows the 7 they can. The income after is 1234 * 25 = 30850. With 50 more
// coins and the setting back at x10, the purchase takes all 800.
TEST_F(CityCards, TheMultipliersShowAndBuyOnlyWhatIsLeftAndAffordable) {
  Enter({.Crowns = 8, .Coins = 750, .Level = 17});
  Play(R"(press Building_Button
          press Multiplier
          expect Card_Cafe/Levels 8
          expect Card_Cafe/Price 800
          expect Card_Cafe/Income/After 30850
          expect-disabled Card_Cafe/UpgradeButton
          press Multiplier
          expect Card_Cafe/Levels 8
          press Multiplier
          expect Card_Cafe/Levels 7
          add-coins Megapolis 50
          press Multiplier
          expect-no Card_Cafe/Levels
          press Multiplier
          press Card_Cafe/UpgradeButton)");
  EXPECT_EQ(Coins(), 0);
  Upgrade("Cafe").CompleteUpgrade();
  Play("wait 0.1\nexpect Card_Cafe/Level Level 25\nexpect Card_Cafe/UpgradeButton Max level");
}

/// What the Cafe's card must show, worked out afresh from the economy as if in every frame.
struct CardPrice {
  std::string Text;
  int Levels;
  bool Enabled;
};

// An unbuilt building is priced for its first level whatever the multiplier. Max asks for the
// levels the coins can buy and gets their price through the last argument; a fixed multiplier is
// clipped to the levels left, so x100 at level 1 of 40 means 39.
CardPrice PriceWorkedOutNow(const Locations::BuildingUpgrading& upgrade, Enums::LevelingMultiplier multiplier,
                            double coins) {
  const DateTime now = Time::UtcNow();
  double price = 0;
  int levels = 1;
  if (upgrade.Level == 0) {
    price = upgrade.GetUpgradeCostToNextLevel(now);
  } else if (multiplier == Enums::LevelingMultiplier::XMax) {
    levels = upgrade.GetMaxLevelForCost(now, coins, price);
  } else {
    levels = std::min(static_cast<int>(multiplier), upgrade.MaxLevel() - upgrade.Level);
    price = upgrade.GetUpgradeCoinsFromNowToDelta(now, levels);
  }
  return {UI::CoinText(price), levels, price <= coins};
}

TEST_F(CityCards, ACardsPriceFollowsTheCoinsTheLevelAndTheModifiersAsIfWorkedOutInEveryFrame) {
  using Enums::LevelingMultiplier;
  // The Cafe earns nothing here, so the coins stay where a step puts them. The price grows tenfold
  // with x, which keeps the costs of neighbouring levels far apart.
  StartWithBalance({.Coins = 0}, R"({"Cafe": {"PriceCoins": "100*10^x", "BuildingTime": "0*x+1000",
                                              "PassiveCoins": "0x", "MaxLevel": 40}})");
  Play("wait 1\npress Building_Button\npress Multiplier\npress Multiplier\npress Multiplier\nwait 0.5");
  Locations::BuildingUpgrading& cafe = Upgrade("Cafe");
  auto& discount = Screen().Object().AddComponent<Locations::CustomModifier>();
  // The modifier divides the cost: 2 halves it, 0.5 raises it and 1 changes nothing.
  discount.Init(Enums::ModificatorTypes::BuildingCost, 1);
  LevelingMultiplier multiplier = LevelingMultiplier::XMax;
  const auto setCoins = [](double coins) { Score().AddCoins(coins - Coins(), "Megapolis"); };
  // Worked out when a step calls it, so it sees the level and discount the earlier steps have
  // left.
  const auto priceOf = [&cafe](int levels) { return cafe.GetUpgradeCoinsFromNowToDelta(Time::UtcNow(), levels); };
  const auto newLevel = [&cafe](int level) { cafe.Level = level; };

  // The steps build on one another, so their order matters: the step to a level less keeps the
  // coins that were set between two prices at level 2. The factors of 1e-12 put the balance a hair
  // on either side of an exact price.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"not built, no coins", [] {}},
      {"exactly its price", [&] { setCoins(priceOf(1)); }},
      {"built", [&] { newLevel(1); }},
      {"exactly three levels", [&] { setCoins(priceOf(3)); }},
      {"a little less", [&] { setCoins(priceOf(3) * (1 - 1e-12)); }},
      {"a little more", [&] { setCoins(priceOf(3) * (1 + 1e-12)); }},
      {"enough for four", [&] { setCoins(priceOf(4)); }},
      {"none", [&] { setCoins(0); }},
      {"more than all levels", [&] { setCoins(1e30); }},
      {"a level more", [&] { newLevel(2); }},
      {"between three and four", [&] { setCoins((priceOf(3) + priceOf(4)) / 2); }},
      {"a level less", [&] { newLevel(1); }},
      {"half price", [&] { discount.SetValue(2); }},
      {"full price again", [&] { discount.SetValue(1); }},
      {"dearer, without an event", [&] { discount.SetValue(0.5); }},
      {"one level", [&] { multiplier = LevelingMultiplier::X1; }},
      {"ten levels", [&] { multiplier = LevelingMultiplier::X10; }},
      {"a hundred levels", [&] { multiplier = LevelingMultiplier::X100; }},
      {"cheaper by ten", [&] { discount.SetValue(5); }},
      {"as many as affordable", [&] { multiplier = LevelingMultiplier::XMax; }},
  };
  for (const auto& [step, change] : steps) {
    change();
    // The coins count toward crowns, which can bring wonder cards.
    Wait(0.5);
    while (Drive::FindVisible("GetWonder_Popup/Ok") != nullptr) Play("press GetWonder_Popup/Ok\nwait 0.5");
    const std::string label =
        multiplier == LevelingMultiplier::XMax ? "Max" : "x" + std::to_string(static_cast<int>(multiplier));
    while (Drive::TextsOf(Find("Multiplier")).front() != label) Tap("Multiplier");
    Step(2);
    const CardPrice expected = PriceWorkedOutNow(cafe, multiplier, Coins());
    SCOPED_TRACE(step);
    EXPECT_EQ(Drive::TextsOf(Find("Card_Cafe/Price")).back(), expected.Text);
    EXPECT_EQ(Find("Card_Cafe/UpgradeButton").GetComponent<Button>()->LooksInteractable(), expected.Enabled);
    if (cafe.Level > 0 && expected.Levels > 1) {
      EXPECT_EQ(Drive::TextsOf(Find("Card_Cafe/Levels")).front(), std::to_string(expected.Levels));
    } else {
      EXPECT_EQ(Drive::FindVisible("Card_Cafe/Levels"), nullptr);
    }
  }
}

// The first press pays 100, and the next tap cannot finish the upgrade without gems. Later a
// double tap finishes it but must not start another, so the coins stay at 900; the second double
// tap starts one but must not finish it, so the gems are spent once.
TEST_F(CityCards, ADoubleTapChargesOnceAndFinishingNeedsTheGems) {
  Enter({.Coins = 1000, .Level = 1});
  Play("press Building_Button\npress Card_Cafe/UpgradeButton\nwait 0.5\ntap Card_Cafe/UpgradeButton\nwait 0.5");
  ASSERT_TRUE(Upgrade("Cafe").UpgradeInProgress) << "there are no gems";

  const int price = Upgrade("Cafe").GetGemsCost();
  Score().AddGems(100);
  const std::string doubleTap = "tap Card_Cafe/UpgradeButton\ntap Card_Cafe/UpgradeButton\nwait 0.5";
  Play(doubleTap);
  EXPECT_EQ(Upgrade("Cafe").Level, 2);
  EXPECT_EQ(Coins(), 900);
  Play(doubleTap);
  EXPECT_EQ(Coins(), 800);
  EXPECT_EQ(Score().Gems(), 100 - price);
}

// The Cafe's upgrade takes 1000 seconds, so its video doubles the speed and is then gone from the
// popup. The Skyscraper's video finishes its upgrade at once.
TEST_F(CityCards, ThePopupsVideoSpeedsUpADearUpgradeAndFinishesACheapOne) {
  Enter({.Coins = 1000, .Level = 1});
  TapBuilding("Cafe");
  Play(
      "press BuildingPopup/UpgradeButton\nwait-for BuildingPopup/Video Speed x2\npress Video\npress ContinueAd\nwait "
      "3");
  EXPECT_TRUE(Upgrade("Cafe").X2Speed);
  Play("expect-no Video\nexpect-no Move\npress BuildingPopup/Close\nwait 0.5");

  Upgrade("Skyscraper").StartUpgrade(1);
  TapBuilding("Skyscraper");
  Play("wait-for BuildingPopup/Video Finish free\npress Video\npress ContinueAd\nexpect BuildingPopup/Level Level 2");
}

// The count is 1 because Parthenon alone has an upgrade card waiting. Going from Moai to
// Stonehenge and back checks that a new state clears the labels of the old one.
TEST_F(CityCards, TheWonderCardFollowsTheWonderInTheMiddle) {
  Enter({.Crowns = 1, .Wonders = 3});
  Upgrade("Stonehenge").Level = Upgrade("Stonehenge").MaxLevel();
  Wonder("Parthenon").AddUpgrade(1);
  Play(R"(wait 0.1
          expect WondersCount 1
          press Wonders_Button
          wait-for WonderCard/Title Parthenon
          expect-no NeedCard
          press Wonder_Sphinx
          wait-for WonderCard/NotFound
          press Wonder_Parthenon
          press Wonder_Moai
          wait-for WonderCard/NeedCard
          expect-no WonderCard/UpgradeButton
          press Wonder_Stonehenge
          wait-for WonderCard/MaxLevel
          expect-no NeedCard
          press Wonder_Moai
          wait-for WonderCard/NeedCard
          expect-no MaxLevel)");
}

TEST_F(CityCards, AWonderElsewhereIsUpgradedAndCompletedFromItsCard) {
  Start({.Crowns = 1, .Wonders = 1, .Cards = 1}, "Island");
  Play("press Wonders_Button\nwait-for OtherCity Megapolis\npress WonderCard/UpgradeButton");
  // One second past the time left completes the upgrade. The recipe's single card went into it, so
  // level 2 asks for another.
  Away(Upgrade("Stonehenge").TimeLeft() + 1);
  Play("wait-for WonderCard/Level Level 2\nexpect NeedCard");
}

TEST_F(CityCards, LockedTabsOpenWithTheCrownsAndImprovementsAreFree) {
  Enter({});
  Play(R"(press Wonders_Button
          wait-for WondersTab/CrownsNeeded 3
          press Upgrades_Button
          wait-for UpgradesTab/Locked
          expect-no ImprovementsCount/Badge
          press CloseTab
          add-coins Megapolis 1e70
          wait 1)");
  Quit();
  ReopenWithBalance();
  for (const Locations::BuildingTemplate& building : City("Megapolis").AvailableBuildings->Buildings)
    Upgrade(building.Name).Level = 1;
  Play("wait-for ImprovementsCount 5\npress Upgrades_Button\nwait 1");
  const double coins = Coins();
  const int count = City("Megapolis").ImprovementCount();
  // Taking an improvement moves the next into the first place, so the same button is tapped until
  // all are taken. The coins read before the loop must be unchanged after it.
  for (int taken = 0; taken < count; ++taken) Tap("Improvement1/Take");
  Play("expect UpgradesTab/Complete\nexpect-no ImprovementsCount/Badge");
  EXPECT_EQ(Drive::TextsOf(Find("UpgradesTab/Progress")).front(), std::to_string(count) + "/" + std::to_string(count));
  EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace Crownspire
