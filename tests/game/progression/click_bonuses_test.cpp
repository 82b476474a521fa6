/*
 * Checks which kinds of click bonus are drawn, when the next one is due and what a picked one
 * pays. The due time is kept as text in SecurePrefs, where the tests read it while "away" steps
 * move the time on. The test of the payments makes its bonuses with spawn-bonus instead, and so
 * doesn't depend on that time.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/click_bonuses/click_bonus_object.h"
#include "game/progression/click_bonuses/click_bonus_settings.h"
#include "game/progression/progression_test.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire {
namespace {

using Kind = Enums::ClickBonuses;
using testing::UnorderedElementsAre;

class ClickBonusesTest : public ProgressionTest {
 protected:
  static const ClickBonuses::ClickBonusSettings& Settings() { return ClickBonuses::ClickBonusSettings::Shipped(); }

  // Gathers the kinds by repeated random draws, so a rare kind can be missed by chance. One that
  // comes up once in 20 draws would be absent after 200 in about 0.004% of runs.
  static std::set<Kind> KindsOnOffer() {
    std::set<Kind> kinds;
    for (int draw = 0; draw < 200; ++draw) kinds.insert(Settings().GetRandomBonus("Megapolis")->BonusType());
    return kinds;
  }

  // Below zero once the stored time has passed, which is how a bonus that is due shows here.
  static double MinutesToNext() {
    const std::string stored = SecurePrefs::GetString(Utils::PrefNames::ClickBonusNextSpawnTime);
    return (DateTime::Parse(stored).value() - Time::UtcNow()).TotalMinutes();
  }
};

TEST_F(ClickBonusesTest, OnlyUsefulKindsAreDrawn) {
  // The formulas multiply x by 0, so the building times are the same at any level: 100 for Bank
  // and 60 for Cafe. A running upgrade of Cafe is too short to bring FastUpgrade into the draw,
  // and that of Bank is long enough.
  StartWithBalance({}, R"({"Bank": {"BuildingTime": "0*x+100"}, "Cafe": {"BuildingTime": "0*x+60"}})");
  Upgrade("Cafe").StartUpgrade(1);
  EXPECT_THAT(KindsOnOffer(), UnorderedElementsAre(Kind::Gems, Kind::TowerX2));
  Upgrade("Bank").StartUpgrade(1);
  EXPECT_THAT(KindsOnOffer(), UnorderedElementsAre(Kind::Gems, Kind::TowerX2, Kind::FastUpgrade));
  Upgrade("Market").StartUpgrade(5);
  Upgrade("Market").CompleteUpgrade();
  EXPECT_THAT(KindsOnOffer(), UnorderedElementsAre(Kind::Gems, Kind::TowerX2, Kind::FastUpgrade, Kind::Coins));
}

TEST_F(ClickBonusesTest, AMissedBonusHalvesTheWaitAndATappedOneRestoresIt) {
  Start({.Crowns = 2});
  // An open panel holds back a bonus that is due. Closing it lets the bonus come within the 4
  // seconds allowed below.
  Play("press QuestsButton\naway 3600\nwait 12\nexpect-no BonusPicture\npress QuestsPanel/Close");
  WaitUntil(
      "the bonus", [] { return GameObject::Find("BonusPicture") != nullptr; }, 4);
  Play("wait-gone BonusPicture");
  // The bonus went away unpicked, so even the longest random wait is cut in half: a top of 10
  // minutes would give at most 5.
  EXPECT_LE(MinutesToNext(), Settings().RandomMinutesTo / 2);

  Heard<Events::ClickBonusUsedEvent> used;
  Play("away 3600\nwait-for BonusPicture");
  auto& bonus = *GameObject::FindComponent<ClickBonuses::ClickBonusObject>();
  // The same bonus is tapped twice at the same spot, so the difference in the events heard comes
  // from CanPick and not from a tap that missed.
  bonus.CanPick = false;
  TapAt(bonus.Bounds().Center());
  EXPECT_TRUE(used.Events.empty());
  bonus.CanPick = true;
  TapAt(bonus.Bounds().Center());
  EXPECT_EQ(used.Events.size(), 1U);
  // The slack of 0.1 minutes, or 6 seconds, covers the time that passes between setting the due
  // time and reading it.
  EXPECT_GE(MinutesToNext(), Settings().RandomMinutesFrom - 0.1);
}

TEST_F(ClickBonusesTest, LeavingTheCityKeepsTheBonusDue) {
  Start({.Crowns = 2});
  Play("away 3600\nwait-for BonusPicture");
  OpenCity(*this, "Island");
  // Still the old time, already past: changing the city must not draw a new one, or the player
  // would lose the bonus.
  EXPECT_LT(MinutesToNext(), 0);
  WaitFor("BonusPicture", 9);
}

TEST_F(ClickBonusesTest, NoneComesToANewPlayer) {
  Start({});
  EXPECT_FALSE(SecurePrefs::HasKey(Utils::PrefNames::ClickBonusNextSpawnTime));
}

TEST_F(ClickBonusesTest, EachKindPays) {
  Start(Drive::SaveRecipe::Rich());
  Heard<Events::CoinsChanged> coins;
  Play("spawn-bonus Coins\npress BonusPicture");
  // The money rain is worth HoursCount hours of income. Dividing by the hours and by 3600 gives
  // coins per second: 7200 coins for 2 hours are 1 per second, so 60 seconds would pay 60.
  const double expected =
      Score().GetMoneyRainCoins("Megapolis") / Score().ActionsCost->HoursCount / 3600 * Settings().CoinsSeconds;
  EXPECT_NEAR(coins.Events.back().CoinsDelta, expected, 1);

  Play("spawn-bonus TowerX2\npress BonusPicture");
  EXPECT_GE(Score().GetTowerBonusValue("Megapolis"), Settings().TowerModifierValueFrom);

  const int gems = Score().Gems();
  Upgrade("Stadium").StartUpgrade(1);
  Play("spawn-bonus FastUpgrade\npress BonusPicture\npress UpgradeExplanation/Ok");
  // The explanation belongs to the first fast upgrade alone, so the second round expects none.
  // Both upgrades have to finish for the level checked below, and neither may cost gems.
  Upgrade("Stadium").StartUpgrade(1);
  Play("spawn-bonus FastUpgrade\npress BonusPicture\nexpect-no UpgradeExplanation");
  EXPECT_EQ(Upgrade("Stadium").Level, 12);
  EXPECT_EQ(Score().Gems(), gems);

  Play("spawn-bonus Gems\npress BonusPicture");
  EXPECT_GE(Score().Gems(), gems + Settings().GemsFrom);
}

}  // namespace
}  // namespace Crownspire
