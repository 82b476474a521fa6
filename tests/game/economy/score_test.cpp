/*
 * Checks how coins, capital, crowns and gems change, mostly by calling the score system or
 * triggering game events and reading the balances afterwards. Capital grows with earnings, crowns
 * follow from capital, and new crowns bring wonder cards and open cities. Heard collects the
 * events sent while it exists, so it is created before the action it watches.
 */
#include "game/economy/economy_test.h"
#include "game/economy/modifiers/modificator.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/progression/gifts/daily_gift.h"
#include "game/progression/store/actions_cost.h"
#include "game/tower/settings/building_settings.h"

namespace Crownspire {
namespace {

using Enums::Currency;
using Enums::HitTypes;
using ScoreTest = EconomyTest;

// The whole part is the power of ten, and the rest is the share of the way to the next power,
// rounded to two decimals. For 550 that is 2 + (550 - 100) / 900 = 2.5, and 999 rounds up to 3.
// The last case gets no share, as the next power, 1e309, is beyond the range of double.
TEST(Crowns, RiseEvenlyBetweenPowersOfTen) {
  const std::pair<double, float> cases[] = {{0, 0},      {1, 0},   {9, 0.89f},     {10, 1},       {50, 1.44f},
                                            {550, 2.5f}, {999, 3}, {12345, 4.03f}, {1.7e308, 308}};
  for (const auto& [capital, crowns] : cases) EXPECT_EQ(Utils::ScoreSystem::CrownsOfCapital(capital), crowns);
}

TEST_F(ScoreTest, CoinsRoundUpAndOnlyEarningsCountAsCapital) {
  Start({});
  Score().AddCoins(0.2, "Egypt");
  Score().AddCoins(-12.5, "Egypt");
  // Each amount is rounded up by itself: 0.2 becomes 1 and -12.5 becomes -12, which makes -11. The
  // capital takes in just the 1.
  EXPECT_EQ(Score().GetCoins("Egypt"), -11);
  EXPECT_EQ(Score().GetCapital("Egypt"), 1);
  // The sum of the two amounts exceeds the largest double. The crowns must stay at 308 instead of
  // following an infinite capital.
  for (int twice = 0; twice < 2; ++twice) Score().AddCoins(1.7e308, "Egypt");
  EXPECT_EQ(Score().GetCrowns("Egypt"), 308);

  EXPECT_THROW(Score().AddCoins(1, "egypt"), std::out_of_range);
  EXPECT_THROW(Score().RemoveCurrency(Currency::Crowns, 1, "Egypt"), std::invalid_argument);
  ExpectError("Can't parse double: few");
  // A price that can't be parsed counts as one the player can't afford, so a broken entry never
  // gives anything away.
  EXPECT_FALSE(Score().HaveEnough(Store::Price{"few", Currency::Gems}));
}

TEST_F(ScoreTest, CrownsGrantCardsOfOpenCitiesAndUnlockTheNext) {
  Start({});
  Heard<Events::NewWonderEvent> cards;
  Heard<Events::AllPrestigeChanged> crowns;
  const int price = City("Island").UnlockPrice;
  // Stops just short of the price: 0.99 of a power of ten is still one whole crown below it.
  // Passing several crowns at once sends one event, while the cards come at every second crown;
  // with a price of 8, that would be (8 - 2) / 2 = 3.
  Score().AddCoins(0.99 * std::pow(10.0, price), "Megapolis");
  EXPECT_FALSE(City("Island").Unlocked());
  ASSERT_EQ(crowns.Events.size(), 1u);
  EXPECT_EQ(crowns.Events[0].NextPrestige, price - 1);
  EXPECT_EQ(cards.Events.size(), (price - 2) / 2u);
  // The draw is random, so one result would prove little.
  for (int draw = 0; draw < 100; ++draw) EXPECT_EQ(Pool().GetRandomWonder(false, false)->LockToLocation(), nullptr);

  // At their top level the wonders can't use another card. The crowns gained next must then grant
  // none, yet the mark for the next card still moves on to 11.
  for (auto* wonder : Pool().GetAllWonders()) wonder->Init(wonder->UpgradeComponent()->MaxLevel());
  Score().AddCoins(1e10, "Megapolis");
  EXPECT_TRUE(City("Island").Unlocked());
  EXPECT_EQ(cards.Events.size(), (price - 2) / 2u) << "no wonder can take another card";
  EXPECT_EQ(Score().NextFreeWonderPrestige(), 11);
  EXPECT_NE(Pool().GetRandomWonder(false, true), nullptr);
}

TEST_F(ScoreTest, SpendingGemsThatWereNeverGainedIsReported) {
  Start({.Gems = 50});
  Heard<Events::GemsCheatedEvent> reports;
  // The fraction is cut off, so 50 - 550 gives -500. Spending alone sends no report; the next
  // change of the gems does, and the -1 brings the difference to 501.
  Score().RemoveCurrency(Currency::Gems, 550.9);
  EXPECT_TRUE(reports.Events.empty());
  Score().AddGems(-1);
  ASSERT_EQ(reports.Events.size(), 1u);
  EXPECT_EQ(reports.Events[0].GemsDiff, 501);

  // The reward for logging in is paid once, however often the event arrives.
  for (int twice = 0; twice < 2; ++twice) Utils::TriggerEvent(Events::FacebookLoginSuccess{});
  EXPECT_EQ(Score().Gems(), Utils::OtherSettings::Get().GemsByFacebookLogin - 501);
}

TEST_F(ScoreTest, HitsPayTheirFormulaTimesTheBonusesAndTheBoosterRunsOut) {
  Start({.Gems = 1000});
  Tower::BuildingSettings settings;
  settings.PerfectHitCoins = Utils::Formula("10*x");
  GameObject::Create("Bonus").AddComponent<Locations::CustomModifier>().Init(Enums::ModificatorTypes::PerfectBonus, 3);
  // Returns what a single hit earned, so the coins of earlier hits don't matter.
  const auto pay = [&](HitTypes type, bool challenge = false) {
    const double before = Score().GetCoins("Megapolis");
    Utils::TriggerEvent(
        Events::BlockHitEvent{.Settings = &settings, .HitType = type, .TowerHeight = 5, .IsChallenge = challenge});
    return Score().GetCoins("Megapolis") - before;
  };
  EXPECT_EQ(pay(HitTypes::Miss), 0);
  EXPECT_EQ(pay(HitTypes::Good), 4);
  // With a tower height of 5 the formula works out with x = 4: 10 * 4 = 40, and the bonus of 3
  // makes it 120. The same hit in a challenge pays nothing.
  EXPECT_EQ(pay(HitTypes::Perfect), 120);
  EXPECT_EQ(pay(HitTypes::Perfect, true), 0);

  Score().ActivateX2Booster(100, false);
  const Store::DailyGift gift{Enums::DailyGiftTypes::BoosterX2, 2};
  // The gift adds its two hours to the 100 seconds still running, 7300 in all, and costs no gems.
  // The hit after 7298 seconds is doubled, the one after 7301 isn't.
  Utils::TriggerEvent(Events::GiftActivatedEvent{&gift});
  EXPECT_EQ(Score().Gems(), 1000 - Score().ActionsCost->X2Booster.Amount());
  Away(7298);
  EXPECT_EQ(pay(HitTypes::Normal), 8);
  Wait(3);
  EXPECT_EQ(pay(HitTypes::Normal), 4);

  for (const std::size_t blocks : {11, 8}) Utils::TriggerEvent(Events::GameOverEvent{std::vector<GameObject*>(blocks)});
  // Eleven blocks score 10, and the shorter game after it must not lower the best score.
  EXPECT_EQ(Score().GetBestScore("Megapolis"), 10);
}

TEST_F(ScoreTest, MoneyRainPaysHoursOfSelfCollectedIncomeOnceAGame) {
  Start({.Crowns = 9, .Gems = 1000, .Level = 3});
  Utils::TriggerEvent(Events::GameStartEvent{&City("Megapolis")});
  EXPECT_FALSE(Score().MoneyRainIsActive());
  // The rain becomes available only once the current game has earned something, and using it makes
  // it unavailable again.
  Score().CoinsInCurrentGame = 1;
  EXPECT_TRUE(Score().MoneyRainIsActive());

  double cps = 0;
  for (const char* name : {"Market", "Factory", "Hotel", "Airport"}) cps += Income(name).Cps();
  Score().ActivateMoneyRain("Megapolis");
  EXPECT_NEAR(Score().GetCoins("Megapolis"), cps * 3600 * Score().ActionsCost->HoursCount, 1);
  EXPECT_EQ(Score().Gems(), 1000 - Score().ActionsCost->MoneyRainBooster.Amount());
  EXPECT_FALSE(Score().MoneyRainIsActive());
}

TEST_F(ScoreTest, AVideoFinishesAnUpgradeForFree) {
  Start({.Level = 1});
  Upgrade("Airport").StartUpgrade(10);
  // Without a building the reward finishes nothing, but the video still counts towards the total.
  Utils::TriggerEvent(Events::VideoAdRewardEvent{Enums::VideoAdSources::ForceUpgrade});
  EXPECT_EQ(Upgrade("Airport").Level, 1);
  Utils::TriggerEvent(Events::VideoAdRewardEvent{Enums::VideoAdSources::ForceUpgrade, &Building("Airport")});
  EXPECT_EQ(Upgrade("Airport").Level, 11);
  EXPECT_EQ(Score().Gems(), 0);
  EXPECT_EQ(Save().VideoAdCount, 2);
}

}  // namespace
}  // namespace Crownspire
