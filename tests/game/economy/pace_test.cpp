/*
 * Checks that a player reaches three goals neither too early nor too late, once in the simulator
 * and once in the game's own managers. Both runs produce a list of times and crowns, which the
 * same function judges. The played run repeats visits: collect, play the tower, take what is free,
 * spend, note the crowns, then let time pass. It takes its habits from the simulator's own type,
 * so that the two can be compared.
 */
#include "balance/pace.h"

#include "game/economy/economy_test.h"
#include "game/foundation/events/tower_events.h"

namespace Crownspire {
namespace {

using namespace Locations;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

// Cities count from 0, so 1 is the second. An index past the list throws.
double UnlockPrice(int city) {
  return LocationsList::Shipped().Locations.at(city).UnlockPrice;
}

/// The promised pace, with floors, so that the game doesn't become trivial either.
void ExpectPromisedPace(const std::vector<Simulation::PacePoint>& pace) {
  const struct {
    const char* Goal;
    double Crowns, Earliest, Latest;
  } goals[] = {{"the second city", UnlockPrice(1), Hour / 6, Hour},
               {"clans", 25, Day, 3 * Day},
               {"the fifth city", UnlockPrice(4), 7 * Day, 21 * Day}};
  for (const auto& goal : goals) {
    // A goal that is never reached counts as 1e9 s, about 31 years, and so fails the upper limit.
    const double seconds = Simulation::SecondsToReach(pace, goal.Crowns).value_or(1e9);
    EXPECT_GE(seconds, goal.Earliest) << goal.Goal;
    EXPECT_LE(seconds, goal.Latest) << goal.Goal;
    testing::Test::RecordProperty(Strings::Replace(goal.Goal, " ", "_"), fmt::format("{:.1f} hours", seconds / Hour));
  }
}

TEST(Pace, TheSimulatorKeepsThePromisedPace) {
  Log::SetConsoleLevel(Log::Level::Warning);
  ExpectPromisedPace(Simulation::PlayAllCities());
}

/// Plays the game's own managers with the habits that the simulator assumes.
class PlayedPace : public EconomyTest {
 protected:
  void PlayTower(const LocationInfo& city, int games) {
    for (int block = 0; block < games * habits_.BlocksPerGame; ++block) {
      // Starts again at 1 with each game, so the height does too. The first block reports height
      // 2, and the hit types run 2, 3, 1 in turn.
      const int placed = block % habits_.BlocksPerGame + 1;
      Utils::TriggerEvent(Events::BlockHitEvent{.Settings = city.BuilderSettings,
                                                .HitType = static_cast<Enums::HitTypes>(1 + placed % 3),
                                                .TowerHeight = placed + 1});
    }
  }

  void TakeWhatIsFree(const LocationInfo& city) {
    const std::vector<bool>& taken = Save().FindLocation(city.Name)->Improvements;
    for (const ImprovementData& improvement : city.Improvements->Improvements) {
      if (taken[improvement.Index] || improvement.NeedPrestige > Score().GetCrowns(city.Name)) continue;
      Utils::TriggerEvent(Events::ImprovementActivateEvent{&improvement, &city});
    }
    for (WonderBuilding* wonder : Pool().GetAllWonders()) {
      BuildingUpgrading& upgrade = *wonder->UpgradeComponent();
      // Completed before CanUpgrade is asked, so one visit can both finish a wonder and start the
      // next.
      if (upgrade.TimeLeft() < 0) upgrade.CompleteUpgrade();
      if (wonder->CanUpgrade() && !upgrade.UpgradeInProgress) upgrade.StartUpgrade(1);
    }
  }

  /// Shares the coins out, always to the cheapest next level, and finishes what costs no gems.
  void Spend(const LocationInfo& city) {
    // Each building that is free to upgrade, with the number of levels ordered for it so far.
    std::vector<std::pair<BuildingUpgrading*, int>> orders;
    for (const BuildingTemplate& building : city.AvailableBuildings->Buildings) {
      if (!Upgrade(building.Name).UpgradeInProgress) orders.emplace_back(&Upgrade(building.Name), 0);
    }
    // One moment serves all the prices, so they can be compared. At level 3 with two levels
    // ordered, the next price is that of level 6.
    const auto nextPrice = [now = Time::UtcNow()](const auto& order) {
      return order.first->GetUpgradeCostOnLevel(now, order.first->Level + order.second + 1);
    };
    // A copy of the balance: the real coins are untouched until the upgrades start. When the
    // cheapest level is too dear, so are the others, and the loop can stop.
    for (double coins = Score().GetCoins(city.Name); !orders.empty();) {
      auto& cheapest = *std::ranges::min_element(orders, {}, nextPrice);
      if ((coins -= nextPrice(cheapest)) < 0) break;
      ++cheapest.second;
    }
    for (const auto& [upgrade, levels] : orders) {
      upgrade->StartUpgrade(levels);
      if (upgrade->GetGemsCost() == 0) upgrade->CompleteUpgrade(true);
    }
  }

  void Visit(const LocationInfo& city, int games) {
    OpenCity(*this, city.Name);
    // Lets the offline income arrive first, so that it can be spent in this visit.
    Step(CatchUpFrames);
    for (UserBuilding* building : Pool().GetUserBuildingsByLocation(city.Name)) {
      if (building->PassiveComponent() != nullptr) building->PassiveComponent()->PickCoins();
    }
    PlayTower(city, games);
    TakeWhatIsFree(city);
    Spend(city);
    pace_.push_back({(TrueTime() - start_).TotalSeconds(), Score().AllCrowns()});
  }

  const Simulation::PlayerHabits habits_;
  const DateTime start_ = TrueTime();
  std::vector<Simulation::PacePoint> pace_;
};

TEST_F(PlayedPace, TheGameItselfKeepsThePromisedPace) {
  Start({});
  // Asked anew each time, since a visit can unlock a city.
  const auto openCities = [] { return LocationsList::Shipped().GetUnlockedLocations(); };
  for (int game = 1; game <= habits_.GamesInFirstHour; ++game) {
    Visit(*openCities().back(), 1);
    if (game == 3) {
      EXPECT_GE(Upgrade("Skyscraper").Level, 1);
    }
    Away(Hour / habits_.GamesInFirstHour);
  }
  // The 30 days lie beyond the latest goal of 21, so a pace that is too slow ends in a failed
  // check and not in an endless loop. The first hour's visits have already filled the list that
  // back() reads.
  while (openCities().size() < 5 && pace_.back().Seconds < 30 * Day) {
    Away(Day / habits_.VisitsPerDay);
    // The list is taken before the round, so a city unlocked during it is first visited in the
    // next.
    for (const LocationInfo* city : openCities()) Visit(*city, habits_.GamesPerVisit);
  }
  ExpectPromisedPace(pace_);
}

}  // namespace
}  // namespace Crownspire
