#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/formula.h"
#include "game/economy/buildings/building_component.h"
#include "game/economy/optional_clock.h"

namespace Crownspire::Events {
struct BuildingUpgradeCompleteEvent;
struct BuildingUpgradeStartEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Locations {

/// A building's income: coins at the end of each period, paid at once or held in a pool until the player picks them.
///
/// It runs only while its city is shown. Whenever it comes back, it works out from the dates what it has missed.
class PassiveIncome : public BuildingComponent {
 public:
  /// The most seconds of absence that are paid.
  static constexpr double MaxIncomeTime = 86'400;

  explicit PassiveIncome(UserBuilding& building) : BuildingComponent(&building) {}

  double CoinsPool = 0;
  /// The present period.
  DateTime CoinsWaitingStartTime;
  DateTime CoinsWaitingEndTime;

  void SetProgress(DateTime startTime, double coinsPool);

  const Utils::Formula& PassiveCoins() const;
  const Utils::Formula& PassiveTime() const;
  bool AutoCollect() const;
  bool AutoCollectWithMods() const;
  int GetLevel(DateTime time) const;

  /// The period in seconds, with the modifiers of that moment.
  double GetPassiveTime(int level, DateTime time, double minValue) const;
  double GetPassiveTime(DateTime time, float minValue) const;
  double GetPassiveTimeOnNextLevel(DateTime time, float minValue) const;
  /// The whole coins of one period, with the modifiers of that moment.
  double GetPassiveCoins(int level, DateTime targetTime) const;
  double GetPassiveCoins(DateTime time) const;
  double GetPassiveCoinsOnNextLevel(DateTime time) const;
  /// Coins per second.
  double Cps() const;

  /// 0 while no period is running.
  float TimeLeft() const { return coinsClock_.TimeLeft(); }
  /// How much of the period has passed.
  float TimeLeftPercent() const;
  /// Whether a catch-up is under way.
  bool CalcAutoCollect() const { return catchUp_.has_value(); }

  /// Pays the pool, unless the building is being upgraded.
  void PickCoins();
  void CheckIncomeProgress();

 private:
  struct CatchUp {
    double Coins = 0;
    double Seconds = 0;
  };

  void OnEnable() override;
  void OnDisable() override { FinishCatchUp(); }
  void OnResume() override { CheckIncomeProgress(); }
  void Update() override;

  void OnBuildingStart(const Events::BuildingUpgradeStartEvent& event);
  void OnBuildingComplete(const Events::BuildingUpgradeCompleteEvent& event);
  void OnCoinsTimerComplete();

  void SetPeriod(DateTime start, double seconds);
  void RestartPeriod();
  void StartTimer(double seconds);

  Routine AutoCollectCalc();
  std::vector<DateTime> BonusChanges(DateTime now) const;
  void PayPeriods(double count, CatchUp& total);
  CatchUp CountMissedPeriods();
  void FinishCatchUp();

  OptionalClock coinsClock_;
  std::optional<CatchUp> catchUp_;
};

}  // namespace Crownspire::Locations
