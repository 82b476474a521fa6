/*
 * Runs the balance simulator on a tiny town and compares its CSV report with rows worked out by
 * hand. Simulate prepares a run, Step advances it while IsRunning holds, and Csv then returns the
 * report. The simulator is given pointers to the fixture's lists, so a test can change the town or
 * the settings between runs.
 */
#include <gmock/gmock.h>

#include "balance/game_simulator.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/cities/locations_list.h"

namespace Crownspire::Simulation {
namespace {

using testing::ElementsAre;

/// A town small enough to work out by hand: a mill, and a clerk who speeds it up and collects for it.
class Simulator : public testing::Test {
 protected:
  // The simulator keeps the addresses of these members, so they have to live as long as it does.
  // They are declared before it and are therefore destroyed after it.
  Simulator() {
    Log::SetConsoleLevel(Log::Level::Warning);
    for (const char* name : {"Mill", "Clerk"}) buildings_.Buildings.emplace_back(Locations::BuildingArt{name});
    cities_.Locations.push_back({.Name = "Town", .AvailableBuildings = &buildings_});
    simulator_.LocationsList = &cities_;
    simulator_.BuildingParams = &balance_;
    simulator_.LocationName = "Town";
    simulator_.TargetPrestige = 2;
    simulator_.CoinsByTowerGame = 30;
  }

  std::vector<std::string> Run() {
    simulator_.Simulate();
    while (simulator_.IsRunning()) simulator_.Step();
    // Rows end in CR LF, and the break after the last one yields an empty string, which is erased.
    // A run that writes nothing thus gives an empty list.
    std::vector<std::string> lines = Strings::Split(Strings::Replace(simulator_.Csv(), "\r\n", "|"), '|');
    std::erase(lines, "");
    return lines;
  }

  // A mill of level x earns 4x coins every 4 seconds, so x coins a second. A clerk of level 1 has
  // the modifier 2, which halves that time.
  const Locations::BuildingParams balance_ = Locations::BuildingParams::FromJson(Json::Parse(R"({"Buildings": [
    {"Building": "Mill", "MaxLevel": 3, "PriceCoins": "10*x", "BuildingTime": "100*x", "BonusType": "PassiveIncome",
     "PassiveCoins": "4*x", "PassiveTime": "0*x+4"},
    {"Building": "Clerk", "PriceCoins": "30*x", "BonusType": "Modifier", "Modifier": "x+1",
     "ModificatorType": "IncomeTime", "TargetBuilding": "Mill"}]})"));
  Locations::BuildingsList buildings_;
  Locations::LocationsList cities_;
  GameSimulator simulator_;
};

TEST_F(Simulator, WritesARowForEachCrown) {
  const Files::TemporaryFolder folder;
  simulator_.SavePath = folder.Path();
  // The average is taken over the rows so far and cut to a whole number: (3 + 30) / 2 = 16.5 is
  // shown as 16. In the second row the mill stands at its top level of 3.
  EXPECT_THAT(Run(), ElementsAre("prestige;tower games;avg tower games;tower ratio;Mill_lvl;Mill_ratio;Clerk_lvl",
                                 "1;3;3;0.00x;1;0%;0", "2;30;16;0.33x;3;100.00%;1"));
  EXPECT_THAT(simulator_.SavedFile(), testing::ContainsRegex("/Town_2_[0-9-]{10}T[0-9-]{8}\\.csv$"));
  // The saved file starts with the UTF-8 byte order mark, which the text returned by Csv doesn't
  // have.
  EXPECT_EQ(Files::Read(simulator_.SavedFile()), "\xEF\xBB\xBF" + simulator_.Csv());
}

// The improvement names the clerk but speeds up the mill, the building the clerk works for. In the
// first row the clerk isn't bought yet and the factor is 1; in the second it is 2 * 4 = 8.
TEST_F(Simulator, AnImprovementWaitsForItsBuildingAndShowsInTheFullReport) {
  const auto improvements = Locations::ImprovementsList::FromJson(
      Json::Parse(R"({"Improvements": [{"ModType": "IncomeTime", "Value": 4, "TargetBuildingName": "Town/Clerk"}]})"));
  cities_.Locations[0].Improvements = &improvements;
  simulator_.UseCompactReport = false;
  simulator_.ShowModifiers = simulator_.UseX2Booster = true;
  simulator_.UseX2OnPrestige = 2;
  // These are two characters, a backslash and a t, as typed into a settings field; the simulator
  // turns them into a tab.
  simulator_.CsvDelimiter = "\\t";
  const std::vector<std::string> lines = Run();
  EXPECT_THAT(lines.at(1), testing::EndsWith("\t30.00\tIncomeTime:Mill:1.00"));
  // The income can be checked by hand: 12 coins in 4 seconds are 3 a second, and the factors 8 and
  // 2 make that 48.
  EXPECT_EQ(Strings::Replace(lines.at(2), "\t", " "),
            "2 15 9 00d:00h:03m:45s 00d:00h:00m:19s 0.08x 00d:00h:00m:17s 00d:00h:00m:19s 00d:00h:01m:02s "
            "3 48.00/1.00s 48.00 100.00% 00:06:20 00:06:40 40.00 1 8.00x 00:00:00 00:00:02 60.00 "
            "IncomeTime:Mill:8.00 AllCoins:All:2.00");
}

TEST_F(Simulator, TheTargetBoundsTheRows) {
  // The second number leaves out the header, hence the + 1 below. A negative target gives the
  // header alone, and a very high one ends at 249 rows.
  for (const auto& [target, rows] : {std::pair(-1, 0), {0, 1}, {999, 249}}) {
    simulator_.TargetPrestige = target;
    EXPECT_EQ(std::ssize(Run()), rows + 1) << target;
  }
}

TEST_F(Simulator, AStoppedOrFailedRunLeavesNothingForTheNext) {
  const std::vector<std::string> expected = Run();
  simulator_.Simulate();
  simulator_.Step();
  simulator_.StopSimulation();
  EXPECT_EQ(simulator_.Levels().size(), 1u);
  EXPECT_EQ(Run(), expected);

  simulator_.LocationName = "Nowhere";
  // An unknown town gives no header either, and the failed run must not spoil the next one.
  EXPECT_THAT(Run(), testing::IsEmpty());
  simulator_.LocationName = "Town";
  EXPECT_EQ(Run(), expected);
}

// The capital's leading digits follow the point here, so 12345 gives 4.1234 rather than an even
// share of the way to the next power. The nearest double to 1e23 lies slightly below it, yet the
// result has to be 23.1 and not fall back to 22.
TEST(SimulatedPurse, CrownsAreTheDigitsOfTheCapital) {
  for (const auto& [capital, crowns] :
       {std::pair(0.0, 0.0f), {99, 1.99f}, {9999, 3.9999f}, {12345, 4.1234f}, {1e23, 23.1f}}) {
    EXPECT_FLOAT_EQ((SimulateScore{0, capital}.GetCrowns()), crowns);
  }
}

}  // namespace
}  // namespace Crownspire::Simulation
