/*
 * Tests what buildings earn over time, in the open city, during an absence and with the game
 * closed, and when that income is withheld. The fixture replaces the balance with round numbers
 * and the source of online time with a function that counts its calls and can fail. Income from an
 * absence is paid if the device clock agrees with that time or keeps a difference already seen,
 * and dropped if the difference is new. When no time can be had, the sum is held until the player
 * answers a popup. Most tests measure the result as the change in Megapolis coins.
 */
#include "game/economy/economy_test.h"
#include "game/economy/income/passive_check_service.h"
#include "game/economy/modifiers/modificator.h"
#include "game/online/client/nakama_exception.h"

namespace Crownspire {
namespace {

using namespace Locations;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

/// Only two buildings earn: the Cafe 10 a level every 5 s by hand, and the Market 100 a level every hour by itself.
class IncomeTest : public EconomyTest {
 protected:
  void SetUp() override { StartAtLevel(1); }

  // Writes a fresh save, so coins and upgrades from before are gone; tests call it again to begin
  // at another level.
  void StartAtLevel(int level) {
    // x is the level. The Stadium multiplies by its level, so it changes nothing at 1 and doubles
    // at 2. The Bank multiplies the Factory by 1, so it matters only as its collector. A building
    // time of 0x finishes at once.
    StartWithBalance({.Crowns = 8, .Level = level}, R"({
      "Cafe": {"PriceCoins": "0x", "BuildingTime": "0*x+20", "PassiveCoins": "10*x", "PassiveTime": "0*x+5"},
      "Market": {"PriceCoins": "0x", "BuildingTime": "0*x+100", "PassiveCoins": "100*x", "PassiveTime": "0*x+3600"},
      "Stadium": {"PriceCoins": "0x", "BuildingTime": "0*x+9000", "Modifier": "x"},
      "Bank": {"PriceCoins": "0x", "BuildingTime": "0x", "Modifier": "0*x+1", "TargetBuilding": "Factory"},
      "Factory": {"PriceCoins": "0x", "BuildingTime": "0x", "PassiveCoins": "0x", "PassiveTime": "0*x+0.5"},
      "Hotel": {"PassiveCoins": "0x"}, "Airport": {"PassiveCoins": "0x"}})");
    // The switches are read at each call, so a test can change the server's answer between two
    // attempts.
    Checker().GetOnlineTime = [this] {
      ++serverCalls_;
      if (serverIsUp_) return Promise<DateTime>::Resolved(TrueTime());
      const Promise<DateTime> failed;
      failed.Reject(failure_);
      return failed;
    };
  }

  static Utils::PassiveCheckService& Checker() { return *Utils::PassiveCheckService::Instance(); }
  static double Coins() { return Score().GetCoins("Megapolis"); }

  double EarnedAway(double seconds) {
    const double before = Coins();
    Away(seconds);
    // The income is paid over some frames after the return, so reading the coins at once would
    // miss it.
    Step(CatchUpFrames);
    return Coins() - before;
  }

  int serverCalls_ = 0;
  bool serverIsUp_ = true;
  std::exception_ptr failure_ = std::make_exception_ptr(std::runtime_error("no connection"));
};

TEST_F(IncomeTest, AHandPickedBuildingHoldsOnePeriodAndIsNotPickedDuringAnUpgrade) {
  PassiveIncome& cafe = Income("Cafe");
  Wait(12);
  // Two periods of 5 s have passed, but the pool stops at one period's 10.
  EXPECT_EQ(cafe.CoinsPool, 10);
  cafe.PickCoins();
  EXPECT_EQ(Coins(), 10);
  Away(600);
  EXPECT_EQ(cafe.CoinsPool, 10);

  Upgrade("Cafe").StartUpgrade(1);
  cafe.PickCoins();
  EXPECT_EQ(Coins(), 10);
  Wait(21);
  // Empties the pool, so that the 0 below shows that the upgrade itself added nothing.
  cafe.PickCoins();
  Upgrade("Cafe").StartUpgrade(1);
  // 20 s of building and 4 s of a new 5 s period; the next 2 s complete it and pay level 3's 30.
  Wait(24);
  EXPECT_EQ(cafe.CoinsPool, 0) << "it earns nothing during the upgrade";
  Wait(2);
  EXPECT_EQ(cafe.CoinsPool, 30);
}

TEST_F(IncomeTest, TimeAwayPaysWholePeriodsForAtMostADay) {
  EXPECT_EQ(EarnedAway(1.5 * Hour), 100);
  EXPECT_NEAR(Income("Market").TimeLeft(), 0.5 * Hour, 2);
  // 60 hours count as 24 periods of 100, and the next period starts afresh instead of keeping a
  // remainder.
  EXPECT_EQ(EarnedAway(60 * Hour), 2400);
  EXPECT_NEAR(Income("Market").TimeLeft(), Hour, 2);

  OpenCity(*this, "Island");
  EXPECT_EQ(EarnedAway(3 * Hour), 0);
  OpenCity(*this, "Megapolis");
  Step(CatchUpFrames);
  // 100 and 2400 from before, and 300 for the three hours on the Island, paid on the return.
  EXPECT_EQ(Coins(), 2800);
}

TEST_F(IncomeTest, TimeWithTheGameClosedIsPaidToo) {
  Quit();
  Away(2.5 * Hour);
  // Opens the city from the save that Quit left; StartAtLevel would overwrite it.
  ReopenWithBalance();
  Step(CatchUpFrames);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Income("Cafe").CoinsPool, 10);
}

TEST_F(IncomeTest, ABonusThatCameDuringTheAbsenceCountsFromThen) {
  Upgrade("Stadium").StartUpgrade(1);
  // The Stadium is done after 2.5 hours. The periods begun at 0, 1 and 2 hours pay 100, and those
  // begun at 3 and 4 pay 200.
  EXPECT_EQ(EarnedAway(5.5 * Hour), 3 * 100 + 2 * 200);
}

TEST_F(IncomeTest, AnUpgradeThatEndsDuringTheAbsenceDoesNotForfeitIt) {
  StartAtLevel(0);
  Upgrade("Market").StartUpgrade(1);
  // The 100 s of building leave room for five whole hours at level 1.
  EXPECT_EQ(EarnedAway(5.5 * Hour), 500);
  Upgrade("Market").StartUpgrade(1);
  // Two hours less 100 s hold just one whole period, yet two are paid, at level 2's 200.
  EXPECT_EQ(EarnedAway(2 * Hour), 400);
}

TEST_F(IncomeTest, LeavingTheCityInTheMiddleOfACatchUpLosesNothing) {
  OpenCity(*this, "Island");
  Away(2.5 * Hour);
  // Wakes the building by hand to begin a catch-up, then puts it to sleep before a frame can
  // finish it.
  Building("Market").Object().SetActive(true);
  ASSERT_TRUE(Income("Market").CalcAutoCollect());
  Building("Market").Object().SetActive(false);
  Step(CatchUpFrames);
  EXPECT_EQ(Coins(), 200);
  // The same absence mustn't be paid twice, so nothing is left to collect.
  EXPECT_FALSE(Income("Market").CalcAutoCollect());
}

TEST_F(IncomeTest, AShortPeriodPaysMoreAndAPenaltyIsIgnored) {
  auto& modifier = GameObject::Create("Bonus").AddComponent<CustomModifier>();
  modifier.Init(Enums::ModificatorTypes::IncomeTime, 20);
  // 5 s divided by 20 is 0.25 s. The period stops at 1 s and the coins grow by the missing factor
  // of 4 instead, so the rate stays 40 a second.
  EXPECT_EQ(Income("Cafe").GetPassiveCoins(Time::UtcNow()), 40);
  EXPECT_EQ(Income("Cafe").Cps(), 40);
  modifier.Init(Enums::ModificatorTypes::AllCoins, 0.5);
  // 10 coins in 5 s: a factor below 1 doesn't halve the rate.
  EXPECT_EQ(Income("Cafe").Cps(), 2);
}

TEST_F(IncomeTest, ACollectorThatIsBuiltEmptiesItsTargetsPool) {
  StartAtLevel(0);
  Upgrade("Factory").StartUpgrade(1);
  Income("Factory").CoinsPool = 7;
  EXPECT_FALSE(Income("Factory").AutoCollectWithMods());
  Upgrade("Bank").StartUpgrade(1);
  // The Bank is built at once and takes the 7 coins that were already waiting.
  EXPECT_EQ(Coins(), 7);
  EXPECT_FALSE(Income("Cafe").AutoCollectWithMods());
}

TEST_F(IncomeTest, AWrongClockLosesOneCatchUpAndIsTrustedWhileItStaysSo) {
  ShiftDeviceClock(600);
  EXPECT_EQ(EarnedAway(Hour), 0);
  EXPECT_EQ(EarnedAway(Hour), 100);
  const int calls = serverCalls_;
  EarnedAway(100);
  EXPECT_EQ(serverCalls_, calls) << "the last check is recent";
}

TEST_F(IncomeTest, AClockFarBehindTheLastPaymentDropsTheIncome) {
  // The order matters: the 9 day case sets AutocollectOff, after which the check at the top of the
  // loop would fail. The setting outlasts the corrected clock, as the last line shows.
  for (const auto& [daysBack, switchedOff] : {std::pair(32, false), std::pair(9, true)}) {
    EXPECT_GT(EarnedAway(Hour), 0);
    ShiftDeviceClock(-daysBack * Day);
    Quit();
    StartAtLevel(1);
    EXPECT_EQ(EarnedAway(2.5 * Hour), 0);
    EXPECT_EQ(Save().AutocollectOff, switchedOff);
    ShiftDeviceClock(daysBack * Day);
  }
  EXPECT_EQ(EarnedAway(Hour), 0);
}

TEST_F(IncomeTest, WithoutTheServerTheIncomeWaitsForThePlayersAnswer) {
  serverIsUp_ = false;
  EXPECT_EQ(EarnedAway(Hour), 0);
  EXPECT_EQ(EarnedAway(Hour), 0);
  // Both unpaid hours add up while the popup waits.
  EXPECT_EQ(Checker().PreparedCoins(), 200);
  Play("expect PassiveIncomePopup/Sum 100.00\npress PassiveIncomePopup/Ok\nwait 1");
  Play("expect PassiveIncomePopup/Message Still no connection. Check it and try again.");
  serverIsUp_ = true;
  Play("press PassiveIncomePopup/Ok\nwait-gone PassiveIncomePopup");
  Step(CatchUpFrames);
  EXPECT_EQ(Coins(), 200);

  serverIsUp_ = false;
  EarnedAway(Hour);
  Play("press PassiveIncomePopup/Cancel\nwait-gone PassiveIncomePopup");
  serverIsUp_ = true;
  // 100 and not 200: cancelling gave up the hour before.
  EXPECT_EQ(EarnedAway(Hour), 100);
}

TEST_F(IncomeTest, AServerThatTookTheRequestButAnsweredTooLateIsNotCalledAConnectionThatIsDown) {
  const std::string slow =
      "The server is there but slow to answer right now. Your coins are waiting: try again in a moment.";
  serverIsUp_ = false;
  // The flag picks the message: true for a request that was taken, false for one that wasn't. It
  // is chosen anew at each retry, so the text can change while the popup is open.
  failure_ = std::make_exception_ptr(Cloud::TimeoutException(true));
  EarnedAway(Hour);
  Play("expect PassiveIncomePopup/Message " + slow + "\npress PassiveIncomePopup/Ok\nwait 1");
  Play("expect PassiveIncomePopup/Message " + slow);
  failure_ = std::make_exception_ptr(Cloud::TimeoutException(false));
  Play(
      "press PassiveIncomePopup/Ok\nwait 1\nexpect PassiveIncomePopup/Message Still no connection. Check it and try "
      "again.");
}

TEST_F(IncomeTest, ARetryThatFindsTheClockChangedDropsTheIncomeAndSaysSo) {
  serverIsUp_ = false;
  EarnedAway(Hour);
  // The shift comes between the failed check and the retry, so the server now answers but the
  // difference isn't the known one.
  ShiftDeviceClock(600);
  serverIsUp_ = true;
  Play("press PassiveIncomePopup/Ok\nwait-for UnknownErrorPopup\nexpect-no PassiveIncomePopup");
  Step(CatchUpFrames);
  EXPECT_EQ(Checker().PreparedCoins(), 0);
  EXPECT_EQ(EarnedAway(Hour), 100) << "the new difference is trusted";
}

}  // namespace
}  // namespace Crownspire
