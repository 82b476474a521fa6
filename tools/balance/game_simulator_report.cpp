/*
 * Turns the simulator's current state into the rows of the CSV table and writes the table to a
 * file. Cells are matched to their titles by position alone, so GetCsvTitle has to add the same
 * columns, in the same order and under the same conditions, as GetDataLine and AddBuildingCells.
 * GetDataLine also adds to the running totals, so it has to be called exactly once for each row.
 * SaveToFile needs only the finished text, and so still works after the city has been released.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "balance/game_simulator.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::Simulation {
namespace {

using Enums::BonusType;
using Enums::ModificatorTypes;
using SimulateModificatorSystem::GetModsByType;
using SimulateModificatorSystem::GetModsValueOnLocation;
using Utils::NumberFormat::ClampToMax;
using Utils::TimeHelper::FormatTime;

// Many spreadsheet programs take a CSV file for some other encoding than UTF-8 unless it starts
// with this mark.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* LineEnd = "\r\n";

std::string Amount(double value, int decimals = 2) {
  return Utils::NumberFormat::ToFormattedString(value, '.', decimals);
}

// Income that somebody has to collect by hand counts as 0, here and in the city's sum.
double AutoCollectedCps(const SimulateBuilding& building) {
  return building.BonusType() == BonusType::PassiveIncome && building.AutoCollectWithMods() ? building.Cps() : 0;
}

/// The product of a type's modifiers: all of them, or only those aimed at `target` when there is one.
double Product(ModificatorTypes type, const SimulateBuilding* target = nullptr) {
  double product = 1;
  for (const SimulateModificator* mod : GetModsByType(type)) {
    if (target == nullptr || mod->TargetBuilding() == target) product *= mod->GetValue();
  }
  return product;
}

/// A modifier building's bonus together with the improvements that add to it.
double CombinedBonus(const SimulateBuilding& building) {
  switch (building.Parameters.ModificatorType) {
    // Tower coins are earned by the whole city, so every modifier of both types counts, whichever
    // building it comes from.
    case ModificatorTypes::TowerCoins:
      return ClampToMax(Product(ModificatorTypes::TowerCoins) * Product(ModificatorTypes::AllCoins));
    case ModificatorTypes::IncomeTime:
      // Improvements that name this building were aimed at its target by EffectiveTarget, so the
      // product over that target takes them in.
      return ClampToMax(Product(ModificatorTypes::IncomeTime, building.Modificator()->TargetBuilding()));
    default: return 1;
  }
}

// These cells follow the last titled column and carry their own labels. Modifiers with the same
// type and target are multiplied into one cell, so 2 and 1.5 for one building give 3. The cells
// keep the order in which the pairs first turn up.
void AddModifierCells(std::vector<std::string>& cells) {
  std::vector<std::pair<std::string, double>> products;
  for (const auto& [type, mods] : SimulateModificatorSystem::GetAllMods()) {
    if (type == ModificatorTypes::AutoCollect) continue;
    for (const SimulateModificator* mod : mods) {
      const std::string key = Enums::Name(type) + ":" + (mod->TargetBuilding() ? mod->TargetBuilding()->Name : "All");
      auto product = std::ranges::find_if(products, [&key](const auto& entry) { return entry.first == key; });
      // Growing the vector may move its entries, so the iterator is taken anew from emplace.
      if (product == products.end()) product = products.emplace(product, key, 1);
      product->second *= mod->GetValue();
    }
  }
  for (const auto& [key, product] : products) cells.push_back(key + ":" + Amount(product));
}

}  // namespace

LevelIncome GameSimulator::CurrentIncome() const {
  double cps = 0;
  for (const SimulateBuilding* building : buildingsToUpgrade_) cps += AutoCollectedCps(*building);
  // Both types multiply: a game that pays 1000 with modifiers of 2 and 1.5 brings 3000.
  const double bonus =
      GetModsValueOnLocation(ModificatorTypes::TowerCoins) * GetModsValueOnLocation(ModificatorTypes::AllCoins);
  return {ToInt(currentPrestige_), ClampToMax(bonus * CoinsByTowerGame), ClampToMax(cps)};
}

std::string GameSimulator::GetCsvTitle() const {
  const bool details = !UseCompactReport;
  Cells cells = {"prestige", "tower games", "avg tower games"};
  if (details) cells.insert(cells.end(), {"tower time", "autocollect time"});
  cells.push_back("tower ratio");
  if (details) cells.insert(cells.end(), {"sum time", "total autocollect time", "total sum time"});

  // Follows titlesBuildings_, whose order never changes during a run, and not buildingsToUpgrade_,
  // which is sorted again before each purchase.
  for (const SimulateBuilding& building : titlesBuildings_) {
    const std::string& name = building.Name;
    cells.push_back(name + "_lvl");
    if (building.BonusType() == BonusType::PassiveIncome) {
      if (details) cells.insert(cells.end(), {name + "_value", name + "_cps"});
      cells.push_back(name + "_ratio");
    } else if (building.BonusType() == BonusType::Modifier && details) {
      cells.push_back(name + "_value");
    }
    if (details) cells.insert(cells.end(), {name + "_upgradeTime", name + "_nextLvlTime", name + "_cost"});
  }
  return Strings::Join(cells, CsvDelimiter) + LineEnd;
}

std::string GameSimulator::GetDataLine() {
  const LevelIncome income = CurrentIncome();
  const double cps = income.AutoCollectedCps;
  const double towerCps = income.CoinsPerTowerGame / TowerAverageTime;
  // A game that is only partly needed still counts as a whole one: 9500 coins at 1000 a game take
  // 10 games.
  const double games = std::ceil(needCoinsForNextPrestige_ / income.CoinsPerTowerGame);
  // Without collected income there is nothing to divide by, and the time is given as 0.
  const double autocollectTime = cps == 0 ? 0 : needCoinsForNextPrestige_ / cps;
  // The time with both incomes at once, and without rounding up to whole games. For 9000 coins,
  // 1000 for a game of 15 seconds is about 66.7 a second; with 33.3 collected besides, that makes
  // 100 a second and so 90 seconds.
  const double sumTime = needCoinsForNextPrestige_ / ClampToMax(towerCps + cps);
  totalGamesCount_ = ClampToMax(totalGamesCount_ + games);
  totalAutocollectTime_ = ClampToMax(totalAutocollectTime_ + autocollectTime);
  totalTime_ = ClampToMax(totalTime_ + sumTime);

  // The average is taken over the crowns reached, which Step has set before the row is made.
  Cells cells = {std::to_string(income.Crowns), Amount(games, 0), Amount(totalGamesCount_ / currentPrestige_, 0)};
  const auto addTimes = [&](std::initializer_list<double> times) {
    if (UseCompactReport) return;
    for (const double seconds : times) cells.push_back(FormatTime(seconds, true));
  };
  addTimes({ClampToMax(games * TowerAverageTime), autocollectTime});
  cells.push_back(Amount(cps == 0 ? 0 : towerCps / cps) + "x");
  addTimes({sumTime, totalAutocollectTime_, totalTime_});
  for (const SimulateBuilding& building : titlesBuildings_) AddBuildingCells(cells, building, cps);
  if (ShowModifiers) AddModifierCells(cells);
  return Strings::Join(cells, CsvDelimiter) + LineEnd;
}

void GameSimulator::AddBuildingCells(Cells& cells, const SimulateBuilding& building, double cityCps) const {
  const bool details = !UseCompactReport;
  cells.push_back(std::to_string(building.Level));
  if (building.BonusType() == BonusType::PassiveIncome) {
    const double cps = AutoCollectedCps(building);
    if (details) {
      cells.push_back(Amount(building.GetPassiveCoins()) + "/" + ToFixed(building.GetPassiveTime(1.0f), 2) + "s");
      cells.push_back(cps > 0 ? Amount(cps) : "0");
    }
    // The city's sum includes this building, so it can't be 0 when the building's own income is
    // above 0.
    cells.push_back((cps > 0 ? ToFixed(cps / cityCps * 100, 2) : "0") + "%");
  } else if (building.BonusType() == BonusType::Modifier && details) {
    cells.push_back(Amount(CombinedBonus(building)) + "x");
  }
  if (details) {
    // UpgradeBuildings has made an entry for every building of this level, even for those that
    // bought nothing, so at() finds one.
    cells.push_back(FormatTime(upgradeTime_.at(building.Name)));
    cells.push_back(FormatTime(building.GetUpgradeTimeOnNextLevel()));
    cells.push_back(Amount(building.GetCoinsCostOnNextLevel()));
  }
}

std::string GameSimulator::GetFileName() const {
  const std::string date = DateTime::SystemNow().ToString();
  // Drops the fraction of a second. The colons are replaced below because Windows doesn't allow
  // them in file names.
  const std::string toTheSecond = date.substr(0, date.find('.'));
  return fmt::format("{}_{}_{}", LocationName, TargetPrestige, Strings::Replace(toTheSecond, ":", "-"));
}

void GameSimulator::SaveToFile() {
  if (SavePath.empty()) return;
  Log::Guarded("saving the simulation", [this] {
    const std::string path = std::filesystem::absolute(SavePath) / (GetFileName() + ".csv");
    Files::CreateFolder(SavePath);
    Files::Write(path, std::string(ByteOrderMark) + csv_);
    // Set only after the write, so a write that throws leaves no path to a missing table.
    savedFile_ = path;
  });
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startTime_;
  Log::Info("Simulation time: {}", FormatTime(ToInt(elapsed.count())));
}

}  // namespace Crownspire::Simulation
