/*
 * Runs a building's income in periods, each given by a start and an end date with a clock for the
 * time left. When a period ends, a building that collects by itself pays out and starts the next;
 * any other puts the coins into `CoinsPool` and stands still until they are picked.
 * `CheckIncomeProgress` brings the dates up to the present after loading or an absence. Missed
 * periods are then counted, with the rates of their time, and reported as prepared income instead
 * of being paid directly.
 */
#include "game/economy/income/passive_income.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_format.h"
#include "engine/core/time.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire::Locations {
namespace {

using Enums::ModificatorTypes;
using Utils::NumberFormat::ClampToMax;

constexpr float ShortestPeriod = 1;

/// Whether a date lies farther back than a running clock would have let it.
bool IsOverdue(DateTime date) {
  return (Time::UtcNow() - date).TotalSeconds() > 1;
}

}  // namespace

// Only the start is given; the end follows from the level and modifiers at that date. No clock
// starts here: that is up to `CheckIncomeProgress`, which does nothing before `Loaded` is set.
void PassiveIncome::SetProgress(DateTime startTime, double coinsPool) {
  CoinsPool = coinsPool;
  Loaded = true;
  SetPeriod(startTime, GetPassiveTime(startTime, ShortestPeriod));
}

const Utils::Formula& PassiveIncome::PassiveCoins() const {
  return Building()->Parameters().PassiveCoins;
}

const Utils::Formula& PassiveIncome::PassiveTime() const {
  return Building()->Parameters().PassiveTime;
}

bool PassiveIncome::AutoCollect() const {
  return Building()->Parameters().AutoCollect;
}

bool PassiveIncome::AutoCollectWithMods() const {
  return AutoCollect() || ModificatorSystem::Instance()->GetAutoCollectModifier(*Building());
}

int PassiveIncome::GetLevel(DateTime time) const {
  return Building()->GetLevel(time);
}

double PassiveIncome::GetPassiveTime(int level, DateTime time, double minValue) const {
  const double speed =
      ModificatorSystem::Instance()->GetModsValueOnBuilding(ModificatorTypes::IncomeTime, *Building(), time);
  // A time of 60 seconds at speed 2 gives 30. `minValue` is the floor that callers set for the
  // result.
  return ClampToMax(std::max(minValue, PassiveTime().GetDoubleValue(level) / speed));
}

double PassiveIncome::GetPassiveTime(DateTime time, float minValue) const {
  return GetPassiveTime(GetLevel(time), time, minValue);
}

double PassiveIncome::GetPassiveTimeOnNextLevel(DateTime time, float minValue) const {
  return GetPassiveTime(GetLevel(time) + 1, time, minValue);
}

double PassiveIncome::GetPassiveCoins(int level, DateTime targetTime) const {
  if (level <= 0) return 0;
  double coins = PassiveCoins().GetDoubleValue(level);
  // No period runs faster than once a second, so a shorter one pays that much more.
  const double period = GetPassiveTime(level, targetTime, std::numeric_limits<double>::lowest());
  if (period < ShortestPeriod) coins *= 1 / period;

  const ModificatorSystem& mods = *ModificatorSystem::Instance();
  const double passive = mods.GetModsValueOnBuilding(ModificatorTypes::PassiveCoins, *Building(), targetTime);
  const double all = mods.GetModsValueOnBuilding(ModificatorTypes::AllCoins, *Building(), targetTime);
  // The two multipliers work together: 10 coins at 2 and 3 become 60. A product of 1 or less
  // leaves the coins as they are.
  return ClampToMax(std::floor(passive * all > 1 ? passive * (all * coins) : coins));
}

double PassiveIncome::GetPassiveCoins(DateTime time) const {
  return GetPassiveCoins(GetLevel(time), time);
}

double PassiveIncome::GetPassiveCoinsOnNextLevel(DateTime time) const {
  return GetPassiveCoins(GetLevel(time) + 1, time);
}

double PassiveIncome::Cps() const {
  const DateTime now = Time::UtcNow();
  return ClampToMax(GetPassiveCoins(now) / GetPassiveTime(now, ShortestPeriod));
}

float PassiveIncome::TimeLeftPercent() const {
  const double period = (CoinsWaitingEndTime - CoinsWaitingStartTime).TotalSeconds();
  // Counts up: with 15 of 60 seconds left it is 75. A period without length counts as complete,
  // which also avoids a division by zero.
  return period > 0 ? static_cast<float>(100 - TimeLeft() / period * 100) : 100;
}

// The next period starts at the pick, not at the end of the last one, so waiting with a full pool
// earns nothing more.
void PassiveIncome::PickCoins() {
  if (CoinsPool <= 0 || Building()->UpgradeComponent()->UpgradeInProgress) return;
  Utils::TriggerEvent(Events::PassiveIncomeEvent{Building(), ClampToMax(CoinsPool), false, false});
  CoinsPool = 0;
  RestartPeriod();
}

void PassiveIncome::CheckIncomeProgress() {
  // Focus and resume come together. A second catch-up would be paid the time that the first one's cap left over.
  if (!Loaded || CalcAutoCollect()) return;
  // The dates decide from here on, so the old clock must not fire as well.
  coinsClock_.Drop();
  if (Utils::DataShareSystem::Instance()->SimulateMode) return;

  const BuildingUpgrading& upgrade = *Building()->UpgradeComponent();
  const DateTime now = Time::UtcNow();
  // The period was set before construction began. Earning starts when the building is finished, at
  // the time for level 1.
  if (upgrade.Level == 1 && !upgrade.UpgradeInProgress && CoinsWaitingStartTime < upgrade.UpgradeStartDate) {
    SetPeriod(upgrade.UpgradeEndDate, GetPassiveTime(1, upgrade.UpgradeEndDate, ShortestPeriod));
  }
  const bool waitsForPick = CoinsPool > 0 && !AutoCollectWithMods();
  // Nothing runs during an upgrade, before the building exists, or while coins wait to be picked.
  if (upgrade.IsUpgradingAtTime(now) || GetLevel(CoinsWaitingEndTime) == 0 || waitsForPick) return;

  // The period began within an upgrade that has since ended, so it is moved to that end. The level
  // at the old start is still the one before the upgrade, hence the next level's time.
  if (upgrade.IsUpgradingAtTime(CoinsWaitingStartTime)) {
    SetPeriod(upgrade.UpgradeEndDate, GetPassiveTimeOnNextLevel(CoinsWaitingStartTime, ShortestPeriod));
  }
  if (now < CoinsWaitingStartTime) {
    // The device's clock went back.
    CoinsPool = 0;
    RestartPeriod();
  } else if (now < CoinsWaitingEndTime) {
    StartTimer((CoinsWaitingEndTime - now).TotalSeconds());
  } else if (AutoCollectWithMods()) {
    StartRoutine(AutoCollectCalc());
  } else {
    // Without automatic collection one period is all that can be earned, however long the absence
    // was.
    CoinsPool += GetPassiveCoins(CoinsWaitingEndTime);
  }
}

void PassiveIncome::OnEnable() {
  Utils::ListenWhileActive(this, &PassiveIncome::OnBuildingStart);
  Utils::ListenWhileActive(this, &PassiveIncome::OnBuildingComplete);
  CheckIncomeProgress();
}

void PassiveIncome::Update() {
  coinsClock_.Advance(Time::DeltaTime());
  // This restarts a building that has no clock, such as one that has just begun to collect by itself.
  if (IsOverdue(CoinsWaitingEndTime) && AutoCollectWithMods()) CheckIncomeProgress();
}

void PassiveIncome::OnBuildingStart(const Events::BuildingUpgradeStartEvent& event) {
  if (event.Building == Building()) coinsClock_.Pause();
}

void PassiveIncome::OnBuildingComplete(const Events::BuildingUpgradeCompleteEvent& event) {
  if (!Loaded) return;
  // Coins that wait in the pool hold the building still, so it gets no new period until they are
  // picked.
  if (event.Building == Building() && CoinsPool <= 0) {
    if (IsOverdue(Building()->UpgradeComponent()->UpgradeEndDate)) {
      // It ended while the player was away. A fresh period would drop all that has been earned since.
      CheckIncomeProgress();
    } else {
      const DateTime now = Time::UtcNow();
      const double period = GetPassiveTime(event.LevelNew, now, ShortestPeriod);
      SetPeriod(now, period);
      StartTimer(period);
    }
  }
  // This runs for any building's upgrade, since another one may have just given this building
  // automatic collection. Coins left in the pool would otherwise keep waiting for a tap.
  if (CoinsPool > 0 && AutoCollectWithMods()) PickCoins();
}

void PassiveIncome::OnCoinsTimerComplete() {
  const double coins = GetPassiveCoins(CoinsWaitingEndTime);
  if (AutoCollectWithMods()) {
    Utils::TriggerEvent(Events::PassiveIncomeEvent{Building(), coins, true, false});
    RestartPeriod();
  } else {
    coinsClock_.Drop();
    CoinsPool += coins;
  }
}

void PassiveIncome::SetPeriod(DateTime start, double seconds) {
  CoinsWaitingStartTime = start;
  CoinsWaitingEndTime = start.AddSeconds(seconds);
}

void PassiveIncome::RestartPeriod() {
  const DateTime now = Time::UtcNow();
  const double period = GetPassiveTime(now, ShortestPeriod);
  SetPeriod(now, period);
  StartTimer(period);
}

void PassiveIncome::StartTimer(double seconds) {
  coinsClock_.Start(seconds, [this] { OnCoinsTimerComplete(); });
}

Routine PassiveIncome::AutoCollectCalc() {
  // The count is stored at once and reported a frame later. `FinishCatchUp` takes it out of
  // `catchUp_`, so it can't be reported twice.
  catchUp_ = CountMissedPeriods();
  co_await NextFrame{};
  FinishCatchUp();
}

/// The moments at which a modifier building has gained levels since the period began, earliest first.
std::vector<DateTime> PassiveIncome::BonusChanges(DateTime now) const {
  std::vector<DateTime> dates;
  for (const UserBuilding* building : BuildingsPool::Instance()->GetAllUserBuildgins()) {
    // A building adds one date, the end of its latest upgrade, however many levels it gained.
    if (building->BonusType() == Enums::BonusType::Modifier &&
        building->GetLevel(CoinsWaitingStartTime) != building->GetLevel(now)) {
      dates.push_back(building->UpgradeComponent()->UpgradeEndDate);
    }
  }
  std::ranges::sort(dates);
  return dates;
}

// Pays whole periods at the current rate and moves the start past them: 3 periods of 20 seconds
// move it by 60. The coins must be read before `SetPeriod`, which replaces the dates that they
// depend on.
void PassiveIncome::PayPeriods(double count, CatchUp& total) {
  const double seconds = count * GetPassiveTime(CoinsWaitingStartTime, ShortestPeriod);
  total.Coins += count * GetPassiveCoins(CoinsWaitingEndTime);
  total.Seconds += seconds;
  const DateTime start = CoinsWaitingStartTime.AddSeconds(seconds);
  SetPeriod(start, GetPassiveTime(start, ShortestPeriod));
}

PassiveIncome::CatchUp PassiveIncome::CountMissedPeriods() {
  const DateTime now = Time::UtcNow();
  CatchUp total;
  std::vector<DateTime> splits = BonusChanges(now);
  if (splits.empty()) {
    const double away = std::min((now - CoinsWaitingStartTime).TotalSeconds(), MaxIncomeTime);
    // With 100 seconds away and a period of 30, 3 periods are paid and the remaining 10 seconds
    // stay in the one now running.
    PayPeriods(std::floor(away / GetPassiveTime(CoinsWaitingStartTime, ShortestPeriod)), total);
    // Returns the whole absence, not the 90 seconds paid, so that `FinishCatchUp` sees when the
    // cap was reached even if no whole number of periods fills it.
    return {total.Coins, away};
  }

  // The present closes the last stretch, after the final change of bonus.
  splits.push_back(now);
  for (const DateTime split : splits) {
    // The periods paid so far may already have run past this change, as they are rounded up.
    if (split < CoinsWaitingStartTime) continue;
    const double allowed = std::min((split - CoinsWaitingStartTime).TotalSeconds(), MaxIncomeTime - total.Seconds);
    const double period = GetPassiveTime(CoinsWaitingStartTime, ShortestPeriod);
    // A period that is under way when the bonus changes is completed at its old rate. A change
    // after 50 seconds with periods of 20 pays 3, up to second 60, or only 2 if second 60 is still
    // to come.
    const double begun = std::ceil(allowed / period);
    PayPeriods(CoinsWaitingStartTime.AddSeconds(begun * period) > now ? begun - 1 : begun, total);
    if (total.Seconds >= MaxIncomeTime || CoinsWaitingEndTime > now) break;
  }
  return total;
}

void PassiveIncome::FinishCatchUp() {
  if (!catchUp_) return;
  const CatchUp total = *std::exchange(catchUp_, std::nullopt);
  Utils::TriggerEvent(Events::PassiveIncomePreparedEvent{Building(), ClampToMax(total.Coins)});

  const DateTime now = Time::UtcNow();
  // Time beyond the cap is dropped by starting afresh from now. Below the cap the period that the
  // count ended in goes on, and the clock gets just its remainder.
  if (total.Seconds >= MaxIncomeTime) SetPeriod(now, GetPassiveTime(now, ShortestPeriod));
  if (GetLevel(CoinsWaitingEndTime) >= 1) StartTimer((CoinsWaitingEndTime - now).TotalSeconds());
}

}  // namespace Crownspire::Locations
