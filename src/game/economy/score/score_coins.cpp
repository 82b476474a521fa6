// ScoreSystem's coins, and the crowns and wonder cards that they bring.

#include <cmath>

#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"

namespace Crownspire::Utils {
namespace {

using NumberFormat::ClampToMax;

/// The next power of ten is beyond a double.
constexpr int MaxPrestige = 308;

void ReportCrowns(int count, std::string_view city) {
  AnalyticsSystem::Instance()->NewResourceEvent(AnalyticsResourceFlowType::Source, "Prestige", count, std::string(city),
                                                "prestige");
}

}  // namespace

// The whole part is the power of ten and the fraction is the straight way to the next power. A
// capital of 5500 lies between 1000 and 10000, and 4500 / 9000 gives 3.5 crowns. Zero is answered
// first, since it has no logarithm.
float ScoreSystem::CrownsOfCapital(double capital) {
  const double finite = ClampToMax(capital);
  if (finite <= 0) return 0;
  const double power = std::floor(std::log10(finite));
  if (power >= MaxPrestige) return static_cast<float>(power);
  const double from = std::pow(10.0, power);
  const double to = std::pow(10.0, power + 1);
  return static_cast<float>(RoundToHundredths(power + (finite - from) / (to - from)));
}

float ScoreSystem::GetCrowns(std::string_view city) const {
  return CrownsOfCapital(Find(city, "crowns").Capital);
}

// Adds crowns, not capital: two cities with 1000 each give 6, while one city with 2000 gives 3.11.
// The last rounding takes off what the floats add to the sum.
double ScoreSystem::AllCrowns() const {
  double sum = 0;
  for (const CityScore& city : cities_) sum += CrownsOfCapital(city.Capital);
  return RoundToHundredths(sum);
}

int ScoreSystem::NextFreeWonderPrestige() const {
  return OtherSettings->WondersPrestigeLevels.GetIntValue(NextWonderIndex);
}

// Before the first free wonder there is no earlier level, so the count starts from 0.
int ScoreSystem::PrevFreeWonderPrestige() const {
  return NextWonderIndex < 1 ? 0 : OtherSettings->WondersPrestigeLevels.GetIntValue(NextWonderIndex - 1);
}

void ScoreSystem::AddCoins(double coinsValue, std::string_view city) {
  const float prevCrowns = GetCrowns(city);
  const double delta = ClampToMax(std::ceil(coinsValue));
  CityScore& score = Find(city, "coins");
  score.Coins = ClampToMax(score.Coins + delta);
  if (delta > 0) {
    // This must be read before Capital grows, or the total would show no gain.
    const double prevAllCrowns = AllCrowns();
    score.Capital = ClampToMax(score.Capital + delta);
    RewardCrowns(city, prevCrowns, prevAllCrowns);
  }
  TriggerEvent(Events::CoinsChanged{std::string(city), GetCoins(city), delta, prevCrowns, GetCrowns(city)});
}

// Whole crowns are compared for the city and for the total apart, because the fractions of several
// cities can make a whole crown in the total while no single city gains one.
void ScoreSystem::RewardCrowns(std::string_view city, float prevCrowns, double prevAllCrowns) {
  const int gainedInCity = ToInt(GetCrowns(city)) - ToInt(prevCrowns);
  if (gainedInCity > 0) ReportCrowns(gainedInCity, city);

  const int before = ToInt(prevAllCrowns);
  const int after = ToInt(AllCrowns());
  // Runs even without a new whole crown, so a level that was reached earlier is still granted.
  // Listeners of AllPrestigeChanged then find NextWonderIndex already moved on.
  GrantFreeWonders(after);
  if (after > before) {
    TriggerEvent(Events::AllPrestigeChanged{before, after});
    ReportCrowns(after - before, "All");
  }
}

// One large income can pass several levels. With levels 5, 10 and 20, an index of 0 and 12 crowns,
// the loop grants two wonders and stops at index 2.
void ScoreSystem::GrantFreeWonders(int wholeCrowns) {
  if (OtherSettings->WondersPrestigeLevels.ParseIsError()) {
    Log::Error("OtherSettings.WondersPrestigeLevels is null");
    return;
  }
  while (wholeCrowns >= NextFreeWonderPrestige()) {
    // The index moves before a wonder is looked for, so a level is used up even when there is none
    // to give, and the loop goes on to the next level.
    NextWonderIndex += 1;
    if (Locations::WonderBuilding* wonder = Locations::BuildingsPool::Instance()->GetRandomWonder(false, false)) {
      wonder->AddUpgrade(1);
      TriggerEvent(Events::NewWonderEvent{wonder, true, false});
    }
  }
}

// Income without a building, or from a building without a city, goes to the city the player is in.
void ScoreSystem::OnPassiveIncome(const Events::PassiveIncomeEvent& event) {
  const Locations::LocationInfo* city = event.Building != nullptr ? event.Building->Location() : nullptr;
  AddCoins(event.Count, city != nullptr ? city->Name : CurrentCity());
}

void ScoreSystem::OnBuildingUpgradeStart(const Events::BuildingUpgradeStartEvent& event) {
  if (event.UpgradeCost > 0) AddCoins(-event.UpgradeCost, event.Building->Location()->Name);
}

}  // namespace Crownspire::Utils
