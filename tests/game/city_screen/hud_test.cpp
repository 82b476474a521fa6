/*
 * Checks what the city screen shows around the buildings: income and progress bars, booster and
 * tower signs, crowns, balances, the city's name and the side buttons. A test changes the economy
 * directly, triggers an event or plays presses, lets frames pass, and then looks at the visible
 * texts. Several waits are chosen against a duration set in the same test, so changing one means
 * changing the other.
 */
#include "engine/ui/canvas_group.h"
#include "game/city_screen/city_screen_test.h"
#include "game/city_screen/hud/prestige_panel.h"
#include "game/city_screen/pick_animations/gems_pick_animation.h"
#include "game/city_screen/side_buttons/side_buttons.h"
#include "game/economy/field/field.h"

namespace Crownspire {
namespace {

using CityHud = CityScreenTest;

TEST_F(CityHud, OnlyBuildingsThatAreCollectedByHandShowTheirIncome) {
  Enter({.Level = 1});
  Play("expect Income_Cafe/IncomeBar\nexpect-no Income_Market\nexpect-no Income_Factory\nwait-for Income_Cafe/Collect");
  Upgrade("Cafe").StartUpgrade(1);
  // 1.5 seconds into 1000 leave 998.5, shown rounded up as 999, which is 00:16:39.
  Play("wait 1.5\nexpect Progress_Cafe 00:16:39\nexpect-no Income_Cafe");
}

TEST_F(CityHud, TheBoosterIconStaysForALengthenedBooster) {
  Enter({.Crowns = 8});
  WaitFor("X2VideoButton");
  Score().ActivateX2Booster(5, true);
  Play("wait 1\nexpect-no X2VideoButton");
  // The second booster adds to the first: 10 seconds in all, of which 8 have passed at the check
  // for the icon and 10 when it must be gone.
  Score().ActivateX2Booster(5, true);
  Play("wait 7\nexpect X2Booster\nwait 2\nexpect-no X2Booster");
}

TEST_F(CityHud, TheFigureStopsShakingOnceItsOfferIsTurnedDownUntilAVideoIsAskedFor) {
  Enter({.Crowns = 8});
  const auto shakes = [this] {
    WaitFor("X2VideoButton");
    float widest = 0;
    for (int frame = 0; frame < 120; ++frame, Step())
      widest = std::max(widest, std::abs(Find("X2Guy/Phone").Transform().Rotation));
    return widest > 1;
  };
  EXPECT_TRUE(shakes());
  Play("press X2VideoButton\npress X2OfferPopup/Close\nwait 1\nexpect-no X2OfferPopup");
  Quit();
  ReopenWithBalance();
  Away(UI::X2GuySideButton().DelaySec);
  EXPECT_FALSE(shakes()) << "not after a restart either";

  Play("press X2VideoButton\npress X2OfferPopup/Watch\npress ContinueAd\npress X2SuccessPopup/Ok");
  Away(Score().X2BoosterTimeLeft().TotalSeconds() + 1);
  EXPECT_TRUE(shakes());
}

TEST_F(CityHud, TheTowerButtonWearsTheBonusUntilItEnds) {
  Enter({});
  Score().ActivateTowerBonus("Megapolis", 2, 3);
  // After 1 of the 3 seconds 2 are left; another 2.5 go past the end.
  Play("wait 1\nexpect TowerBonus 2x\nexpect TowerBonus 00:00:02\nwait 2.5\nexpect-no TowerBonus");
}

TEST_F(CityHud, TheRingPlaysEachCrownThatWasEarnedElsewhere) {
  Enter({.Crowns = 3});
  Drive::OpenCity(*this, "Island");
  Score().AddCoins(2.8e6, "Megapolis");
  Drive::OpenCity(*this, "Megapolis");
  std::vector<std::string> shown;
  // Notes a text when it differs from the one before, so a number that stays for many frames
  // counts once, while a skipped crown would show.
  for (int frame = 0; frame < 200; ++frame, Step()) {
    const std::string crowns = Drive::TextsOf(Screen().PrestigePanel->Object()).front();
    if (!crowns.empty() && (shown.empty() || shown.back() != crowns)) shown.push_back(crowns);
  }
  EXPECT_THAT(shown, testing::ElementsAre("3", "4", "5", "6"));
  EXPECT_FLOAT_EQ(Screen().PrestigePanel->GetComponent<UI::PrestigePanel>()->SavedCrowns(), 6.2f);
  Play("wait-for GetWonder_Popup/WonderName\npress GetWonder_Popup/Ok");
}

TEST_F(CityHud, TheGemsBalanceWaitsForTheLastFlyingGem) {
  Enter({.Gems = 10});
  // An animation of no gems must not hold the balance back. With gems in the air the added 100
  // stay hidden until the last has landed, and although 21 are asked for, 10 are flying after a
  // second.
  UI::GemsPickAnimation::Instance()->StartAnimation(0, {});
  Score().AddGems(4);
  Play("expect GemsBalance 14");
  UI::GemsPickAnimation::Instance()->StartAnimation(1, {300, 800});
  UI::GemsPickAnimation::Instance()->StartAnimation(20, {0, -800});
  Score().AddGems(100);
  Play("wait 1\nexpect GemsBalance 14");
  EXPECT_EQ(Drive::FindActive("Flying").size(), 10);
  Play("wait 1.5\nexpect GemsBalance 114\nexpect-no Flying");
}

TEST_F(CityHud, OfflineIncomeIsSummedAndShownOnceForEachReturn) {
  Enter({.Level = 1});
  const auto pay = [](double coins, bool fromPast) {
    Utils::TriggerEvent(Events::PassiveIncomeEvent{&Building("Market"), coins, true, fromPast});
  };
  pay(7, false);
  Play("wait 1\nexpect-no OfflineIncome\nexpect-no Flying");
  // Fifty payments of 2 are shown as one sum of 100. The late 2 arrives after the display and is
  // not shown; the next return starts from nothing, so 3 appears and not 5.
  for (int i = 0; i < 50; ++i) pay(2, true);
  Play("wait-for OfflineIncome 100\nwait 5");
  pay(2, true);
  Play("wait 1\nexpect-no OfflineIncome\naway 1");
  pay(3, true);
  Play("wait-for OfflineIncome 3");
}

TEST_F(CityHud, AnEmptyOrCancelledNameChangesNothingAndALongOneIsCut) {
  Enter({});
  Play("press CityName\ntype 😀 😀\nwait 0.5\npress CityName\nwait 0.5\nback\nwait 0.5\nexpect CityName Megapolis");
  Play("press CityName\ntype Москва-東京-" + std::string(1000, 'w') + "\nwait 0.5");
  // The name keeps 20 characters, not bytes: ten before the first w and ten of the w's.
  EXPECT_EQ(Locations::Field::Instance()->UserDisplayName, "Москва-東京-wwwwwwwwww");
}

TEST_F(CityHud, SideButtonsAppearWithWhatTheyOffer) {
  Enter({});
  Play("wait-for GiftButton\nexpect-no WorkersButton\nexpect-no X2VideoButton\nexpect-no ClansBadge");
  Play("press ClansButton\nwait-for ClansTooltip 25\nwait-gone ClansTooltip");
  Enter({.Crowns = 5});
  Play("wait-for WorkersButton\nwait-for X2VideoButton\nwait-for ClansBadge !");
  ShiftDeviceClock(86'400);
  Play("away 1\nwait 3\nexpect-no WorkersButton\nexpect-no GiftButton");
}

TEST_F(CityHud, TheProfileTellsHowManyCrownsTheLeaderboardNeeds) {
  Enter({});
  Play("press Profile_Button\nwait 1\nexpect-no LeaderboardTooltip\npress Place\nwait-for LeaderboardTooltip 3");
  Play("press TotalCrowns\nwait-gone LeaderboardTooltip");
}

}  // namespace
}  // namespace Crownspire
