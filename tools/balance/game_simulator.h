#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "balance/simulate_building.h"
#include "balance/simulate_modificator.h"
#include "balance/simulate_score.h"

namespace Crownspire::Locations {
struct ImprovementData;
struct LocationInfo;
struct LocationsList;
}  // namespace Crownspire::Locations

namespace Crownspire::Simulation {

/// What a city earns while it works on the crown after `Crowns`.
struct LevelIncome {
  int Crowns = 0;
  double CoinsPerTowerGame = 0;
  double AutoCollectedCps = 0;
};

/// Plays one city from an empty purse, one crown level at a time, and writes a CSV table with a row for each.
///
/// Every level brings exactly the coins for the next crown, which are spent at once on whatever is affordable.
class GameSimulator {
 public:
  enum class Order { Asc = 0, Desc = 1 };

  static constexpr int MaxPrestige = 250;

  /// Left empty, these two are the game's own.
  const Locations::BuildingParams* BuildingParams = nullptr;
  const Locations::LocationsList* LocationsList = nullptr;
  std::string LocationName;
  int TargetPrestige = 10;
  double CoinsByTowerGame = 1000;
  int TowerAverageTime = 15;
  int FreeUpgradeSec = 60;
  bool UpgradeTowerFirst = false;
  Order BuildingPricePriotity = Order::Asc;
  bool CalcWithImprovements = true;
  bool UseX2Booster = false;
  int UseX2OnPrestige = 1;
  bool ShowModifiers = false;
  std::string CsvDelimiter = ";";
  /// The folder that gets the table. With none, no file is written.
  std::string SavePath;
  bool UseCompactReport = true;

  GameSimulator() = default;
  ~GameSimulator();
  GameSimulator(const GameSimulator&) = delete;
  GameSimulator& operator=(const GameSimulator&) = delete;

  /// Starts a run, which `Step` then carries on for as long as `IsRunning`.
  void Simulate();
  /// Plays one crown level, or finishes the run.
  void Step();
  /// Ends the run at once and saves the rows made so far.
  void StopSimulation();
  bool IsRunning() const { return isRunning_; }

  const std::string& Csv() const { return csv_; }
  /// One entry for each row of the table.
  const std::vector<LevelIncome>& Levels() const { return levels_; }
  /// Empty until a table has been written.
  const std::string& SavedFile() const { return savedFile_; }

 private:
  using Cells = std::vector<std::string>;

  void SetUp();
  void PlayLevel();
  void Finish();
  void ReleaseCity();

  void GetLocationBuildings();
  SimulateBuilding* FindBuilding(std::string_view name);
  const SimulateModificator& AddMod(double value, const Utils::Formula* formula, Enums::ModificatorTypes type,
                                    const SimulateBuilding* source, const SimulateBuilding* target);
  void ActivateImprovements();
  void ActivateImprovement(const Locations::ImprovementData& data);
  void UpgradeBuildings();
  void SortBuildings();

  LevelIncome CurrentIncome() const;
  std::string GetCsvTitle() const;
  std::string GetDataLine();
  void AddBuildingCells(Cells& cells, const SimulateBuilding& building, double cityCps) const;
  std::string GetFileName() const;
  void SaveToFile();

  bool isRunning_ = false;
  bool failed_ = false;
  const Locations::LocationInfo* location_ = nullptr;
  /// In the order of the city's list, which is that of the columns.
  std::deque<SimulateBuilding> titlesBuildings_;
  std::vector<SimulateBuilding*> buildingsToUpgrade_;
  std::deque<SimulateModificator> mods_;
  /// The seconds that each building has spent upgrading during this level.
  std::map<std::string, std::int64_t> upgradeTime_;
  std::vector<bool> improvements_;
  SimulateScore score_;
  float currentPrestige_ = 0;
  double needCoinsForNextPrestige_ = 0;
  bool x2Used_ = false;

  double totalTime_ = 0;
  double totalAutocollectTime_ = 0;
  double totalGamesCount_ = 0;
  std::string csv_;
  std::vector<LevelIncome> levels_;
  std::string savedFile_;
  std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();
};

}  // namespace Crownspire::Simulation
