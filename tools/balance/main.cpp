/*
 * Runs the economy simulation from the command line: it either plays one city and writes its table
 * or, with --pace, prints when each goal is reached. Run binds the options straight to the
 * simulator's fields, so they have to be parsed before Simulate reads them. WriteTable then calls
 * Step until the run ends or Ctrl+C sets the shared flag. Progress goes to stderr and the table's
 * path to stdout, so a script can read the path alone.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <map>

#include "balance/game_simulator.h"
#include "balance/pace.h"
#include "base/log.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/time_helper.h"
#include "services/device/desktop.h"

namespace Crownspire::Simulation {
namespace {

constexpr int CrownsForClans = 25;

// A signal handler may portably write only a few kinds of variable, and this is one. WriteTable
// looks at it between steps, so a level under way is completed first.
volatile std::sig_atomic_t interrupted = 0;

// The options keep references to the simulator's fields, so the simulator has to live until
// parsing is done.
void AddSimulatorOptions(CLI::App& app, GameSimulator& simulator) {
  using Order = GameSimulator::Order;
  app.add_option("city,--city", simulator.LocationName, "The city to play, such as Megapolis");
  app.add_option("--target-prestige", simulator.TargetPrestige, "The last crown level that gets a row");
  // The report divides by what a game pays and by its length, so neither may be 0.
  app.add_option("--coins-by-tower-game", simulator.CoinsByTowerGame, "What one tower game pays before modifiers")
      ->check(CLI::PositiveNumber);
  app.add_option("--tower-average-time", simulator.TowerAverageTime, "The seconds of one tower game")
      ->check(CLI::PositiveNumber);
  app.add_option("--free-upgrade-sec", simulator.FreeUpgradeSec, "The seconds of each upgrade that aren't counted");
  app.add_flag("--upgrade-tower-first", simulator.UpgradeTowerFirst, "Offer the tower's building before the others");
  // Turns the two words into the enum's values and refuses other words.
  app.add_option("--order", simulator.BuildingPricePriotity, "Buy the cheapest or the dearest level first")
      ->transform(CLI::CheckedTransformer(std::map<std::string, Order>{{"asc", Order::Asc}, {"desc", Order::Desc}}))
      ->option_text("asc|desc");
  app.add_flag_callback(
      "--no-improvements", [&] { simulator.CalcWithImprovements = false; }, "Take no improvements");
  app.add_flag("--x2-booster", simulator.UseX2Booster, "Play with the x2 booster");
  app.add_option("--x2-on-prestige", simulator.UseX2OnPrestige, "The crown level from which the booster runs");
  app.add_flag("--show-modifiers", simulator.ShowModifiers, "Add the modifiers to each row");
  app.add_flag_callback(
      "--full-report", [&] { simulator.UseCompactReport = false; }, "Add the detail columns");
  app.add_option("--delimiter", simulator.CsvDelimiter, "What separates cells; \\t is a tab");
  app.add_option("--out", simulator.SavePath, "The folder for the table, in place of the game's data folder");
}

/// Ctrl+C ends the run and keeps the rows made so far.
bool WriteTable(GameSimulator& simulator) {
  bool failed = false;
  // A failed level still ends in a normal finish with the rows saved, so errors are noted here as
  // they are logged, to make the exit code 1.
  const Log::Listener errors([&failed](Log::Level level, std::string_view) { failed |= level == Log::Level::Error; });
  std::signal(SIGINT, [](int) { interrupted = 1; });
  simulator.Simulate();
  if (!simulator.IsRunning()) return false;

  while (simulator.IsRunning() && interrupted == 0) {
    simulator.Step();
    // The carriage return puts the cursor back at the start of the line, so each step overwrites
    // the last count.
    fmt::print(stderr, "\r{}: {} of {} crowns", simulator.LocationName, simulator.Levels().size(),
               simulator.TargetPrestige);
  }
  fmt::print(stderr, "\n");
  // Still running here means that Ctrl+C broke the loop. A run that finished by itself has already
  // saved its table in Step.
  if (simulator.IsRunning()) simulator.StopSimulation();
  if (!simulator.SavedFile().empty()) fmt::print("{}\n", simulator.SavedFile());
  return !failed;
}

void PrintPace() {
  // A multimap sorts the goals by crowns and keeps several that need the same number.
  std::multimap<int, std::string> goals = {{CrownsForClans, "Clans"}};
  for (const auto& city : Locations::LocationsList::Shipped().Locations) goals.emplace(city.UnlockPrice, city.Name);
  const std::vector<PacePoint> pace = PlayAllCities();
  for (const auto& [crowns, goal] : goals) {
    const std::optional<double> seconds = SecondsToReach(pace, crowns);
    fmt::print("{:<10} {:>3} crowns  {}\n", goal, crowns,
               seconds ? Utils::TimeHelper::FormatTime(*seconds, true) : "not reached");
  }
}

int Run(int argc, char** argv) {
  GameSimulator simulator;
  bool showPace = false;
  bool openTable = false;
  CLI::App app("Plays one city's economy and writes a table with a row for each crown level.", "crownspire-balance");
  // Has to come before the options are added, since each takes these settings over when it is
  // made. The help then shows the simulator's own initial values as defaults.
  app.option_defaults()->always_capture_default();
  AddSimulatorOptions(app, simulator);
  app.add_flag("--open", openTable, "Open the table when it is written");
  app.add_flag("--pace", showPace, "Instead, play all cities and print when each unlocks");
  // Returns from Run at once after --help or on a bad argument, with the exit code that the
  // library gives.
  CLI11_PARSE(app, argc, argv);

  Log::SetConsoleLevel(Log::Level::Warning);
  if (showPace) return Log::Guarded("the simulator", PrintPace) ? 0 : 1;
  const auto chooseFolder = [&simulator] { simulator.SavePath = UserFolders::StandardData(); };
  // The default folder is looked up only when --out gave none. If that fails, nothing is played.
  if (simulator.SavePath.empty() && !Log::Guarded("the simulator", chooseFolder)) return 1;
  if (!WriteTable(simulator)) return 1;
  if (openTable) Services::Desktop::OpenLink("file://" + simulator.SavedFile());
  return 0;
}

}  // namespace
}  // namespace Crownspire::Simulation

int main(int argc, char** argv) {
  return Crownspire::Simulation::Run(argc, argv);
}
