/*
 * Checks the workers' daily offer of wonder levels: how long it lasts, what a level costs and when
 * nothing may be charged. The tests put a chosen wonder into the stored offer, tap Hire and
 * compare gems and levels before and after.
 */
#include "engine/prefs/prefs.h"
#include "game/progression/progression_test.h"
#include "game/progression/workers/workers_set.h"

namespace Crownspire {
namespace {

using testing::ElementsAre;
namespace WorkersSet = UI::WorkersSet;

class WorkersTest : public ProgressionTest {
 protected:
  // ForToday comes first so that today's offer is already drawn; a draw after the write could
  // replace the chosen wonder. The stored slots count from 0, the panel's from 1.
  void OpenWorkersOffering(const std::string& wonder) {
    WorkersSet::ForToday(3);
    SecurePrefs::SetString("WorkerWonder0", wonder);
    Play("press WorkersButton\nwait-for Offer1/Hire");
  }
};

TEST_F(WorkersTest, TheOfferLastsUntilMidnight) {
  Start(Drive::SaveRecipe::Rich());
  const WorkersSet::Wonders today = WorkersSet::ForToday(3);
  EXPECT_EQ(std::set(today.begin(), today.end()).size(), 3U);
  AwayUntilMidnight(-10);
  EXPECT_EQ(WorkersSet::ForToday(3), today);
  // From ten seconds before midnight to ten seconds after it.
  Away(20);
  EXPECT_NE(WorkersSet::ForToday(3), today);

  ExpectError("Worker wonder not found in pool: Cafe");
  // Cafe is no wonder, so reading this slot logs the announced error, and the offer must still
  // come back without a gap.
  SecurePrefs::SetString("WorkerWonder1", "Cafe");
  EXPECT_THAT(WorkersSet::ForToday(3), testing::Each(testing::NotNull()));
}

TEST_F(WorkersTest, LevelsBoughtForAnotherCityGetDearerAndAreSaved) {
  Start(Drive::SaveRecipe::Rich(), "Island");
  OpenWorkersOffering("Stonehenge");
  std::vector<int> prices;
  for (int purchase = 0; purchase < 3; ++purchase) {
    EXPECT_THAT(Save().Purchases, testing::IsEmpty());
    const int gems = Score().Gems();
    // The second tap follows at once and must buy nothing. The wait then lets the next round's
    // first tap count again.
    Play("tap Offer1/Hire\ntap Offer1/Hire\nwait 0.5");
    prices.push_back(gems - Score().Gems());
  }
  EXPECT_THAT(prices, ElementsAre(50, 100, 200)) << "each double tap buys one level";
  EXPECT_THAT(Save().Purchases, ElementsAre("Orc"));

  Play("quit\nwait 0.1");
  EXPECT_EQ(Upgrade("Stonehenge").Level, 4);
  EXPECT_EQ(Wonder("Stonehenge").UpgradesUnlocked, 1);
}

TEST_F(WorkersTest, ARunningUpgradeIsFinishedAtItsOwnPrice) {
  Start(Drive::SaveRecipe::Rich());
  Upgrade("Stonehenge").StartUpgrade(1);
  OpenWorkersOffering("Stonehenge");
  // Worked out before the taps, while the upgrade still runs and has a price for finishing it.
  const int gemsAfter = Score().Gems() - Upgrade("Stonehenge").GetGemsCost();
  Play("tap Offer1/Hire\ntap Offer1/Hire");
  EXPECT_EQ(Score().Gems(), gemsAfter);
  EXPECT_EQ(Upgrade("Stonehenge").Level, 2);
  Play("wait-for Offer1/Price 50");
}

TEST_F(WorkersTest, NothingIsChargedWithoutALevelInReturn) {
  Start({.Crowns = 2, .Gems = 60, .Wonders = 2});
  Upgrade("Stonehenge").Level = Upgrade("Stonehenge").MaxLevel();
  OpenWorkersOffering("Stonehenge");
  Play("tap Offer1/Hire\nexpect-gems 60\npress WorkersPanel/Close\nwait-gone WorkersPanel");

  OpenWorkersOffering("BigBen");
  Play("wait 0.5\ntap Offer1/Hire\nwait-gone WorkersPanel\naway 1\nexpect-gems 60");
  EXPECT_EQ(Upgrade("BigBen").Level, 0);

  OpenWorkersOffering("Moai");
  // The first level costs 50 of the 60 gems. The next would cost 100, so the second tap leaves the
  // remaining 10 and level 2 alone.
  Play("tap Offer1/Hire\nwait 0.5\ntap Offer1/Hire\nexpect-gems 10");
  EXPECT_EQ(Upgrade("Moai").Level, 2);
}

}  // namespace
}  // namespace Crownspire
