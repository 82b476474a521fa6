/*
 * Runs the upgrades of one building: it works out their price and time, counts them down and
 * raises the level at the end. `StartUpgrade` begins a new one and `SetProgress` restores a saved
 * one; the clock, the double speed and a forced finish all end in `CompleteUpgrade`. The dates
 * decide which level holds at a given time, while `upgradeClock_` only triggers the completion.
 * Prices and times are divided by the building's modifiers, so a larger modifier makes them
 * smaller.
 */
#include "game/economy/buildings/building_upgrading.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/buildings/buildings_list.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire::Locations {
namespace {

using Enums::ModificatorTypes;
using Utils::NumberFormat::ClampToMax;

// Adds up the formula for `count` levels from `first` on, and gives 0 for no levels. Values of 10,
// 20 and 30 with a divisor of 2 give 30. The sum is clamped at every step, not just at the end, so
// that it can't grow past the limit on the way.
double SumOverLevels(const Utils::Formula& formula, int first, int count, double divisor) {
  double sum = 0;
  for (int level = first; level < first + count; ++level) {
    sum = ClampToMax(sum + formula.GetDoubleValue(level) / divisor);
  }
  return sum;
}

std::string WorkersKey(const UserBuilding& wonder) {
  return Utils::PrefNames::WorkerWonderBuys(wonder.Name(), Time::UtcNow());
}

}  // namespace

BuildingUpgrading::BuildingUpgrading(UserBuilding& building)
    : BuildingComponent(&building), SecToFreeUpgrade(building.Template().SecToFreeUpgrade) {}

int BuildingUpgrading::MaxLevel() const {
  return Building()->Parameters().MaxLevel;
}

const Utils::Formula& BuildingUpgrading::BuildingTime() const {
  return Building()->Parameters().BuildingTime;
}

const Utils::Formula& BuildingUpgrading::PriceCoins() const {
  return Building()->Parameters().PriceCoins;
}

const Utils::Formula& BuildingUpgrading::PriceGems() {
  return Utils::OtherSettings::Get().ForceUpgradeCost;
}

// Goes below zero once the end date has passed, which `CheckUpgradeProgress` uses to spot an
// overdue upgrade. While the clock is paused its own remainder counts, because the date doesn't
// wait.
float BuildingUpgrading::TimeLeft() const {
  if (!UpgradeInProgress) return 0;
  if (upgradeClock_.IsPaused()) return upgradeClock_.TimeLeft();
  return static_cast<float>((UpgradeEndDate - Time::UtcNow()).TotalSeconds());
}

float BuildingUpgrading::UpgradeTime() const {
  return UpgradeInProgress ? static_cast<float>((UpgradeEndDate - UpgradeStartDate).TotalSeconds()) : 0;
}

float BuildingUpgrading::ProgressPercent() const {
  // With 60 of 240 seconds left this is 75. Without an upgrade the duration is 0, and the test
  // avoids dividing by it.
  return UpgradeTime() > 0 ? 100 - TimeLeft() / UpgradeTime() * 100 : 0;
}

// The progress at which finishing becomes free: 300 free seconds of 1200 give 75. It is 0 when
// there is nothing to pay for.
float BuildingUpgrading::Gems0Percent() const {
  return Gems0Cost >= 1 && UpgradeTime() > 0 ? static_cast<float>(100 - Gems0Time / UpgradeTime() * 100) : 0;
}

void BuildingUpgrading::StartUpgrade(int levelsCount, bool withWorkers) {
  const int levels = LevelsWithinMax(levelsCount);
  if (levels == 0) return;

  const DateTime now = Time::UtcNow();
  // Cleared before the time is worked out, or the last upgrade's double speed would halve this one
  // too.
  X2Speed = false;
  UpgradeLevels = levels;
  UpgradeInProgress = true;
  UpgradeStartDate = now;
  // The end date is moved first: the last upgrade's would make a modifier building count its new levels already.
  UpgradeEndDate = now;
  const int seconds = GetUpgradeTimeFromNowToDelta(now, levels);
  UpgradeEndDate = now.AddSeconds(seconds);
  if (auto* wonder = dynamic_cast<WonderBuilding*>(Building()); wonder && !withWorkers) wonder->RemoveUpgrade();
  CalcGems(levels);

  // `Level` is still the old one here, so the sum starts at the first level being bought. No coins
  // are taken in this method; the price travels in the event.
  const double cost = GetUpgradeCoinsFromNowToDelta(now, levels);
  Utils::TriggerEvent(Events::BuildingUpgradeStartEvent{Building(), cost, levels, Level + levels});
  // An upgrade that takes no time ends at once, but only after its start event, so listeners get
  // the two in order.
  if (seconds <= 0) {
    CompleteUpgrade();
  } else {
    StartClock(seconds);
  }
}

void BuildingUpgrading::CompleteUpgrade(bool forceComplete, bool withWorkers, bool isFree) {
  if (!UpgradeInProgress) return;

  if (forceComplete) {
    // The price has to be read first: the lines below raise the purchase number and move the end
    // date, and the two prices depend on them.
    const int gems = isFree ? 0 : withWorkers ? GetWorkersGemsCost() : GetGemsCost();
    if (withWorkers) SecurePrefs::SetInt(WorkersKey(*Building()), WorkersPurchaseNumber() + 1);
    UpgradeEndDate = Time::UtcNow();
    Utils::TriggerEvent(Events::BuildingForceUpgradeEvent{Building(), gems, withWorkers});
  }
  // Stops the countdown, which may still be running after a forced finish.
  upgradeClock_.Drop();
  X2Speed = false;
  UpgradeInProgress = false;
  // The frame clock can run out a moment before the date, until which `GetLevel` would still give the old level.
  UpgradeEndDate = std::min(UpgradeEndDate, Time::UtcNow());
  const int oldLevel = Level;
  // `UpgradeLevels` keeps its value, because `GetLevel` needs it to tell the level before the
  // upgrade.
  Level += UpgradeLevels;
  Utils::TriggerEvent(Events::BuildingUpgradeCompleteEvent{Building(), oldLevel, Level});
}

void BuildingUpgrading::GiveX2Speed() {
  if (!UpgradeInProgress) return;
  X2Speed = true;
  // Halves the whole duration, not just what is left. If 200 of 600 seconds have passed, the end
  // moves to 300 and 100 remain; if 400 have passed, the upgrade is overdue and completes below.
  UpgradeEndDate = UpgradeStartDate.AddSeconds(UpgradeTime() * 0.5);
  const double secondsLeft = (UpgradeEndDate - Time::UtcNow()).TotalSeconds();
  if (secondsLeft < 0) {
    CompleteUpgrade();
  } else {
    StartClock(secondsLeft);
  }
}

void BuildingUpgrading::SetProgress(int level, bool upgradeInProgress, DateTime upgradeStartTime,
                                    DateTime upgradeEndTime, int upgradeLevels, bool x2Speed) {
  Loaded = true;
  Level = std::clamp(level, 0, MaxLevel());
  UpgradeInProgress = upgradeInProgress;
  UpgradeStartDate = upgradeStartTime;
  UpgradeEndDate = upgradeEndTime;
  // A running upgrade may add only the levels that still fit above `Level`, which is why `Level`
  // is set first. For a finished one the number is history for `GetLevel` and is merely kept in
  // range.
  UpgradeLevels = upgradeInProgress ? LevelsWithinMax(upgradeLevels) : std::clamp(upgradeLevels, 0, MaxLevel());
  X2Speed = x2Speed;
  // Comes after `X2Speed` is restored, since the level times it uses depend on the speed.
  CalcGems(UpgradeLevels);
  CheckUpgradeProgress();
}

// Starts at the level after the current one and stops at the highest. From 998 of 1000, a request
// for 5 adds up only 999 and 1000.
int BuildingUpgrading::GetUpgradeTimeFromNowToDelta(DateTime time, int levelsCount) const {
  return ToInt(SumOverLevels(BuildingTime(), Level + 1, LevelsWithinMax(levelsCount), SpeedFactor(time)));
}

int BuildingUpgrading::GetUpgradeTimeOnLevel(DateTime time, int targetLevel) const {
  return ToInt(BuildingTime().GetDoubleValue(targetLevel) / SpeedFactor(time));
}

double BuildingUpgrading::GetUpgradeCoinsFromNowToDelta(DateTime time, int levelsCount) const {
  return SumOverLevels(PriceCoins(), Level + 1, LevelsWithinMax(levelsCount), Discount(time));
}

double BuildingUpgrading::GetUpgradeCostOnLevel(DateTime time, int targetLevel) const {
  return PriceCoins().GetDoubleValue(targetLevel) / Discount(time);
}

// Counts the levels that `maxCoins` can buy and puts their price in `costSum`. With prices of 10,
// 20 and 30, 35 coins give 2 levels for 30. If even the first is too dear the result is still 1,
// with its price, so the caller must compare `costSum` with the purse. At the highest level both
// are 0.
int BuildingUpgrading::GetMaxLevelForCost(DateTime time, double maxCoins, double& costSum) const {
  const Utils::Formula& price = PriceCoins();
  const double discount = Discount(time);
  const int level = GetLevel(time);
  const int levelsLeft = MaxLevel() - level;
  costSum = 0;
  for (int count = 0; count < levelsLeft; ++count) {
    const double sum = ClampToMax(costSum + price.GetDoubleValue(level + count + 1) / discount);
    if (sum > maxCoins && count > 0) return count;
    costSum = sum;
    if (sum > maxCoins) return 1;
  }
  return levelsLeft;
}

int BuildingUpgrading::GetGemsCost() const {
  if (!UpgradeInProgress) return 1;
  const float left = TimeLeft();
  if (Gems0Time >= left || Gems0Cost < 1) return 0;
  const float duration = UpgradeTime();
  // The share falls from 1 at the start to 0 where the free time begins. With 1200 seconds in all,
  // 300 of them free and 750 left, it is 450 / 900, or half the full price. Rounding up and the
  // minimum of 1 keep a paid finish from costing nothing.
  const double paidShare = (left - Gems0Time) / (duration - Gems0Time);
  return std::max(ToInt(std::ceil(paidShare * PriceGems().GetDoubleValue(duration))), 1);
}

int BuildingUpgrading::GetGemsFullCost(int upgradeTime) {
  return std::max(PriceGems().GetIntValue(upgradeTime), 1);
}

int BuildingUpgrading::GetWorkersGemsCost() const {
  return Utils::ScoreSystem::Instance()->ActionsCost->WondersGemPrice.GetIntValue(WorkersPurchaseNumber());
}

int BuildingUpgrading::WorkersPurchaseNumber() const {
  // Counts from 1, so the first purchase is priced by the formula's value at 1 and the next at 2.
  return SecurePrefs::GetInt(WorkersKey(*Building()), 1);
}

// Tells the level at a given time, even if completion hasn't run yet. If an upgrade from 3 to 5
// ends at noon, an earlier time gives 3 and a later one 5, both while it is in progress and after
// it has completed.
int BuildingUpgrading::GetLevel(DateTime time) const {
  const int level = Level;
  const bool ended = time > UpgradeEndDate;
  if (UpgradeInProgress) return ended ? level + UpgradeLevels : level;
  return ended ? level : std::max(level - UpgradeLevels, 0);
}

void BuildingUpgrading::Update() {
  upgradeClock_.Advance(Time::DeltaTime());
}

void BuildingUpgrading::CheckUpgradeProgress() {
  if (!Loaded) return;
  upgradeClock_.Drop();
  if (!UpgradeInProgress) return;
  // The upgrade ran out before this check, for instance while the game was closed.
  if (TimeLeft() < 0) return CompleteUpgrade();

  const DateTime now = Time::UtcNow();
  if (now < UpgradeStartDate) {
    // The device's clock went back.
    UpgradeStartDate = now;
    // The upgrade begins again with its full duration, since the time already spent can't be told
    // from the dates.
    UpgradeEndDate = now.AddSeconds(GetUpgradeTimeFromNowToDelta(now, UpgradeLevels));
  }
  StartClock(TimeLeft());
}

// Works out the free seconds and the full gem price of the next levels. If 300 seconds are free
// and the levels take 200, 400 and 900, the first adds nothing and the others give 600 free
// seconds and the sum of their two prices. If all are short, the price stays 0 and `GetGemsCost`
// is free.
void BuildingUpgrading::CalcGems(int levelsCount) {
  const DateTime now = Time::UtcNow();
  Gems0Time = 0;
  Gems0Cost = 0;
  for (int level = Level + 1; level <= Level + levelsCount; ++level) {
    const int seconds = GetUpgradeTimeOnLevel(now, level);
    if (seconds <= SecToFreeUpgrade) continue;
    Gems0Time += SecToFreeUpgrade;
    Gems0Cost += GetGemsFullCost(seconds);
  }
  Gems0Time = std::max<double>(Gems0Time, SecToFreeUpgrade);
}

void BuildingUpgrading::StartClock(double seconds) {
  upgradeClock_.Start(seconds, [this] { CompleteUpgrade(); });
}

// Gives 0 for a negative request or at the highest level, which makes `StartUpgrade` do nothing.
int BuildingUpgrading::LevelsWithinMax(int levelsCount) const {
  return std::max(std::min(levelsCount, MaxLevel() - Level), 0);
}

// A divisor for times: a modifier of 1.5 with double speed gives 3, so 600 seconds become 200.
// Miracles ignore the modifiers but not the double speed.
double BuildingUpgrading::SpeedFactor(DateTime time) const {
  const double speed = Building()->IsMiracle() ? 1
                                               : ModificatorSystem::Instance()->GetModsValueOnBuilding(
                                                     ModificatorTypes::UpgradeTime, *Building(), time);
  return X2Speed ? 2 * speed : speed;
}

// Also a divisor, not a percentage: 1.25 brings 1000 coins down to 800.
double BuildingUpgrading::Discount(DateTime time) const {
  return ModificatorSystem::Instance()->GetModsValueOnBuilding(ModificatorTypes::BuildingCost, *Building(), time);
}

}  // namespace Crownspire::Locations
