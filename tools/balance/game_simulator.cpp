/*
 * Plays a city's growth level by level. Simulate clears the last run and sets up the city, and
 * each Step adds the coins for the next crown and has PlayLevel take improvements, buy upgrades
 * and append a row. Buildings and modifiers are kept in deques and linked by pointers, and the
 * modifiers are also listed in SimulateModificatorSystem, which lies outside the object.
 * ReleaseCity has to undo all of this together, while the finished table stays readable until the
 * next Simulate.
 */
#include "balance/game_simulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Simulation {
namespace {

using Enums::BonusType;
using Enums::ModificatorTypes;

/// An improvement of a building's own yield is no use before that building stands.
bool MustWaitFor(const SimulateBuilding& target, ModificatorTypes type) {
  if (target.Level != 0) return false;
  // A modifier building holds back only improvements of its own type, so at level 0 one for
  // IncomeTime waits for an IncomeTime building but not for a TowerCoins one.
  if (target.BonusType() == BonusType::Modifier) return target.Parameters.ModificatorType == type;
  return target.BonusType() == BonusType::PassiveIncome &&
         (type == ModificatorTypes::IncomeTime || type == ModificatorTypes::PassiveCoins);
}

// Null stands for the whole city, as it does for the two coin types. An IncomeTime improvement
// that names a building with an IncomeTime modifier of its own goes on to that modifier's target,
// whose income it speeds up. Any other keeps the building it names.
const SimulateBuilding* EffectiveTarget(const SimulateBuilding* target, ModificatorTypes type) {
  if (type == ModificatorTypes::TowerCoins || type == ModificatorTypes::AllCoins) return nullptr;
  if (type != ModificatorTypes::IncomeTime || target == nullptr) return target;
  const auto own = std::ranges::find(target->Mods, type, &SimulateModificator::Type);
  return own != target->Mods.end() ? (*own)->TargetBuilding() : target;
}

bool RaisesTowerCoins(const SimulateBuilding* building) {
  return building->Modificator() != nullptr && building->Modificator()->Type() == ModificatorTypes::TowerCoins;
}

}  // namespace

GameSimulator::~GameSimulator() {
  // A run that has ended has already left the shared modifier list, so clearing it again here
  // could only drop the modifiers of another simulator.
  if (isRunning_) ReleaseCity();
}

void GameSimulator::Simulate() {
  startTime_ = std::chrono::steady_clock::now();
  ReleaseCity();
  csv_.clear();
  levels_.clear();
  savedFile_.clear();
  isRunning_ = Log::Guarded("setting up the simulation", [this] { SetUp(); });
  // A setup that failed halfway may have left buildings and modifiers behind.
  if (!isRunning_) ReleaseCity();
}

void GameSimulator::SetUp() {
  if (LocationsList == nullptr) LocationsList = &Locations::LocationsList::Shipped();
  if (BuildingParams == nullptr) {
    BuildingParams = Utils::ResourceLoader::GetData<Locations::BuildingParams>("BuidingParams");
  }
  location_ = LocationsList->GetByName(LocationName);
  if (location_ == nullptr) throw std::invalid_argument("Select location");
  // A shell passes \t as two characters. This has to come before the title, which is already
  // joined with the delimiter.
  if (CsvDelimiter == "\\t") CsvDelimiter = "\t";

  totalTime_ = totalAutocollectTime_ = totalGamesCount_ = 0;
  GetLocationBuildings();
  improvements_.assign(location_->ImprovementCount(), false);
  csv_ = GetCsvTitle();
  x2Used_ = failed_ = false;
  currentPrestige_ = 0;
  // What PlayLevel would work out at 0 crowns with no capital: 10^(0 + 1) - 0 = 10.
  needCoinsForNextPrestige_ = 10;
}

void GameSimulator::Step() {
  if (!isRunning_) return;
  // A failed level ends the run here, one step later, so the rows made before it still reach
  // SaveToFile.
  if (failed_ || currentPrestige_ > static_cast<float>(TargetPrestige)) return Finish();

  score_.AddCoins(needCoinsForNextPrestige_);
  currentPrestige_ = score_.GetCrowns();
  // At this limit the run ends without a row for the level just reached.
  if (currentPrestige_ >= MaxPrestige) return Finish();
  failed_ = !Log::Guarded("the simulation", [this] { PlayLevel(); });
}

void GameSimulator::PlayLevel() {
  // Each crown takes ten times the capital of the last: at 3 crowns with a capital of 1000, the
  // next needs 10^4 - 1000 = 9000 coins. The row's times are worked out for this amount, and the
  // next Step pays it in.
  const double nextCapital = std::pow(10.0, std::floor(currentPrestige_) + 1);
  needCoinsForNextPrestige_ = Utils::NumberFormat::ClampToMax(nextCapital - score_.Capital);
  if (UseX2Booster && !x2Used_ && currentPrestige_ >= static_cast<float>(UseX2OnPrestige)) {
    x2Used_ = true;
    AddMod(2, nullptr, ModificatorTypes::AllCoins, nullptr, nullptr);
  }
  ActivateImprovements();
  UpgradeBuildings();
  // Again, for those whose building has just been built.
  ActivateImprovements();
  // Comes after the upgrades, so the row shows what the city earns while it collects the coins for
  // the next crown.
  csv_ += GetDataLine();
  levels_.push_back(CurrentIncome());
  Log::Info("Simulation level {} complete", ToFixed(currentPrestige_, 0));
}

void GameSimulator::Finish() {
  Log::Info("Simulation complete!");
  StopSimulation();
}

void GameSimulator::StopSimulation() {
  ReleaseCity();
  SaveToFile();
}

void GameSimulator::ReleaseCity() {
  isRunning_ = false;
  // The shared list holds pointers into mods_, so it has to be emptied before they go.
  SimulateModificatorSystem::Clear();
  buildingsToUpgrade_.clear();
  titlesBuildings_.clear();
  mods_.clear();
  score_ = {};
}

void GameSimulator::GetLocationBuildings() {
  for (const Locations::BuildingTemplate& building : location_->AvailableBuildings->Buildings) {
    const Locations::BuidingParameters* parameters = BuildingParams->GetByName(building.Name);
    if (parameters == nullptr) throw std::invalid_argument("No balance entry for the building " + building.Name);
    // A deque doesn't move its elements when it grows at the end, so the pointers kept here and in
    // the modifiers stay valid.
    buildingsToUpgrade_.push_back(&titlesBuildings_.emplace_back(building.Name, *parameters));
  }
  // A second pass, because a modifier's target may come later in the list than the modifier
  // itself.
  for (SimulateBuilding& building : titlesBuildings_) {
    if (building.BonusType() != BonusType::Modifier) continue;
    const ModificatorTypes type = building.Parameters.ModificatorType;
    const SimulateBuilding* target = FindBuilding(building.Parameters.TargetBuilding);
    building.Mods.push_back(&AddMod(-1, &building.Parameters.Modifier, type, &building, target));
    if (type == ModificatorTypes::IncomeTime) {
      building.Mods.push_back(&AddMod(1, nullptr, ModificatorTypes::AutoCollect, &building, target));
    }
  }
}

SimulateBuilding* GameSimulator::FindBuilding(std::string_view name) {
  const auto found = std::ranges::find(titlesBuildings_, name, &SimulateBuilding::Name);
  return found != titlesBuildings_.end() ? &*found : nullptr;
}

const SimulateModificator& GameSimulator::AddMod(double value, const Utils::Formula* formula, ModificatorTypes type,
                                                 const SimulateBuilding* source, const SimulateBuilding* target) {
  SimulateModificator& mod = mods_.emplace_back();
  // Init comes before the registration, so the shared list gets a modifier that already has its
  // type and target.
  mod.Init(value, formula, type, source, target);
  SimulateModificatorSystem::AddMod(mod);
  return mod;
}

void GameSimulator::ActivateImprovements() {
  if (!CalcWithImprovements || location_->Improvements == nullptr) return;
  for (const Locations::ImprovementData& data : location_->Improvements->Improvements) {
    if (!improvements_.at(data.Index) && currentPrestige_ >= static_cast<float>(data.NeedPrestige)) {
      ActivateImprovement(data);
    }
  }
}

void GameSimulator::ActivateImprovement(const Locations::ImprovementData& data) {
  // The building is the part after the first slash, such as "Mill" in "City/Mill". A name without
  // a slash leaves the target null, which means the whole city.
  const std::vector<std::string> names = Strings::Split(data.TargetBuildingName, '/');
  const SimulateBuilding* target = names.size() > 1 ? FindBuilding(names[1]) : nullptr;
  // Returns before the improvement is marked as taken, so a later ActivateImprovements tries it
  // again, at the earliest right after this level's upgrades.
  if (target != nullptr && MustWaitFor(*target, data.ModType)) return;
  improvements_.at(data.Index) = true;
  AddMod(data.Value, nullptr, data.ModType, nullptr, EffectiveTarget(target, data.ModType));
}

void GameSimulator::UpgradeBuildings() {
  upgradeTime_.clear();
  for (const SimulateBuilding& building : titlesBuildings_) {
    // The times are kept by name, so two buildings with one name would add up into a single entry.
    if (!upgradeTime_.emplace(building.Name, 0).second) {
      throw std::invalid_argument("The city has two buildings named " + building.Name);
    }
  }
  const auto affordable = [this](const SimulateBuilding* building) {
    return building->Level < building->MaxLevel() && building->GetCoinsCostOnNextLevel() <= score_.Coins;
  };
  while (true) {
    // Every purchase changes the building's next price and the coins left, so the order is made
    // anew each time. The loop ends when each building is at its top level or too dear.
    SortBuildings();
    const auto next = std::ranges::find_if(buildingsToUpgrade_, affordable);
    if (next == buildingsToUpgrade_.end()) return;
    SimulateBuilding& building = **next;
    // Time and price are those of the level about to be bought, so both are read before Upgrade.
    // With 60 free seconds, an upgrade of 90 counts as 30 and one of 45 as 0.
    const std::int64_t seconds = building.GetUpgradeTimeOnNextLevel();
    upgradeTime_[building.Name] += std::max<std::int64_t>(0, seconds - FreeUpgradeSec);
    score_.RemoveCoins(building.GetCoinsCostOnNextLevel());
    building.Upgrade();
  }
}

void GameSimulator::SortBuildings() {
  const double sign = BuildingPricePriotity == Order::Asc ? 1 : -1;
  auto sortFrom = buildingsToUpgrade_.begin();
  if (const auto tower = std::ranges::find_if(buildingsToUpgrade_, RaisesTowerCoins);
      UpgradeTowerFirst && tower != buildingsToUpgrade_.end()) {
    // Moves the tower's building to the front and starts the sort behind it: A B T C becomes T A B
    // C, and only A B C are sorted. If it is too dear, UpgradeBuildings still goes on to the
    // others.
    std::rotate(sortFrom++, tower, tower + 1);
  }
  // Equal prices keep their present order. The sign of -1 turns the ascending sort into one from
  // the dearest down.
  std::ranges::stable_sort(sortFrom, buildingsToUpgrade_.end(), {}, [sign](const SimulateBuilding* building) {
    return sign * building->GetCoinsCostOnNextLevel();
  });
}

}  // namespace Crownspire::Simulation
