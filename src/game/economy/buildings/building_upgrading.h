#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/formula.h"
#include "engine/prefs/obscured.h"
#include "game/economy/buildings/building_component.h"
#include "game/economy/optional_clock.h"

namespace Crownspire::Locations {

/// A building's level and its timed upgrades. It moves no money itself: `ScoreSystem` answers its events.
///
/// Every count of levels is cut off at `MaxLevel`, in prices and times alike.
class BuildingUpgrading : public BuildingComponent {
 public:
  explicit BuildingUpgrading(UserBuilding& building);

  /// During an upgrade, still the level before it.
  Obscured<int> Level;
  Obscured<bool> UpgradeInProgress;
  /// These three describe the running upgrade, or else the last one.
  DateTime UpgradeStartDate;
  DateTime UpgradeEndDate;
  int UpgradeLevels = 0;
  bool X2Speed = false;
  /// The seconds at the upgrade's end in which finishing it is free.
  double Gems0Time = 0;
  /// Above 0 when finishing can cost gems at all.
  std::int64_t Gems0Cost = 0;
  const int SecToFreeUpgrade;

  int MaxLevel() const;
  const Utils::Formula& BuildingTime() const;
  const Utils::Formula& PriceCoins() const;
  static const Utils::Formula& PriceGems();

  /// These four are 0 while no upgrade runs. The time left is negative once the end has passed.
  float TimeLeft() const;
  float UpgradeTime() const;
  float ProgressPercent() const;
  /// The progress from which finishing is free.
  float Gems0Percent() const;

  /// Checks neither the coins nor whether an upgrade runs: the caller does.
  void StartUpgrade(int levelsCount, bool withWorkers = false);
  void CompleteUpgrade(bool forceComplete = false, bool withWorkers = false, bool isFree = false);
  void GiveX2Speed();
  void PauseTimer() { upgradeClock_.Pause(); }
  void SetProgress(int level, bool upgradeInProgress, DateTime upgradeStartTime, DateTime upgradeEndTime,
                   int upgradeLevels, bool x2Speed);

  int GetUpgradeTimeFromNowToDelta(DateTime time, int levelsCount) const;
  int GetUpgradeTimeOnLevel(DateTime time, int targetLevel) const;
  double GetUpgradeCoinsFromNowToDelta(DateTime time, int levelsCount) const;
  double GetUpgradeCostOnLevel(DateTime time, int targetLevel) const;
  double GetUpgradeCostToNextLevel(DateTime time) const { return GetUpgradeCostOnLevel(time, Level + 1); }
  /// The most levels that the coins pay for, with their price. It is 1 even when that one is too dear, and 0 at the
  /// top.
  int GetMaxLevelForCost(DateTime time, double maxCoins, double& costSum) const;

  /// The gems that finish the running upgrade now.
  int GetGemsCost() const;
  /// The gems for one level of that many seconds.
  static int GetGemsFullCost(int upgradeTime);
  /// The gems that the workers ask for this wonder's next level today.
  int GetWorkersGemsCost() const;
  /// Which of today's purchases from the workers the next one is, counted from 1.
  int WorkersPurchaseNumber() const;

  /// The level at that moment. An upgrade counts from its end date on, whether or not it has been completed.
  int GetLevel(DateTime time) const;
  /// What the building-cost modifiers divide its prices by at that moment.
  double Discount(DateTime time) const;
  bool IsUpgradingAtTime(DateTime time) const { return UpgradeStartDate < time && time < UpgradeEndDate; }

 private:
  void OnEnable() override { CheckUpgradeProgress(); }
  void OnResume() override { CheckUpgradeProgress(); }
  void Update() override;

  void CheckUpgradeProgress();
  void CalcGems(int levelsCount);
  void StartClock(double seconds);
  int LevelsWithinMax(int levelsCount) const;
  double SpeedFactor(DateTime time) const;

  OptionalClock upgradeClock_;
};

}  // namespace Crownspire::Locations
