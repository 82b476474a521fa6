// ScoreSystem's side of the tower game: pay for hits, the prices of undo and continue, and best scores.

#include "base/number_format.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/tower_events.h"
#include "game/progression/store/actions_cost.h"
#include "game/tower/settings/building_settings.h"

namespace Crownspire::Utils {
namespace {

using Enums::HitTypes;
using Enums::ModificatorTypes;
using NumberFormat::ClampToMax;

double CoinsForHit(const Events::BlockHitEvent& hit, std::string_view city) {
  // The time is taken once, so one hit can't see a bonus as running in one factor and as ended in
  // another.
  const auto bonus = [city, now = Time::UtcNow()](ModificatorTypes type) {
    return Locations::ModificatorSystem::Instance()->GetModsValueOnLocation(type, city, now);
  };
  const auto pay = [&](const Formula& formula, double hitFactor) {
    const double cityFactor = bonus(ModificatorTypes::TowerCoins) * bonus(ModificatorTypes::AllCoins);
    return ClampToMax(formula.GetDoubleValue(hit.TowerHeight - 1) * ClampToMax(hitFactor * cityFactor));
  };
  switch (hit.HitType) {
    case HitTypes::Normal: return pay(hit.Settings->NormalHitCoins, 1);
    case HitTypes::Good: return pay(hit.Settings->GoodHitCoins, bonus(ModificatorTypes::GoodBonus));
    case HitTypes::Perfect: return pay(hit.Settings->PerfectHitCoins, bonus(ModificatorTypes::PerfectBonus));
    default: return 0;
  }
}

}  // namespace

// With the coins at zero the money rain stays inactive until a hit has paid, although the offer is
// set here.
void ScoreSystem::OnGameStart(const Events::GameStartEvent& /*event*/) {
  CoinsInCurrentGame = 0;
  moneyRainOffered_ = true;
}

void ScoreSystem::OnBlockHit(const Events::BlockHitEvent& event) {
  if (event.IsChallenge) return;
  const double coins = CoinsForHit(event, CurrentCity());
  CoinsInCurrentGame = ClampToMax(CoinsInCurrentGame + coins);
  AddCoins(coins, CurrentCity());
}

void ScoreSystem::OnBlockCancel(const Events::BlockCancelEvent& /*event*/) {
  PayForTowerItem(ActionsCost->Undo, CurrentCity(), "cancelBlock");
}

void ScoreSystem::OnContinueUsed(const Events::ContinueUsedEvent& /*event*/) {
  PayForTowerItem(ActionsCost->Continue, CurrentCity(), "continue");
}

// The size is cast to int before the subtraction, so an empty list gives -1 and not a huge
// unsigned number. Eleven entries score 10. An equal score is no new record and isn't reported.
void ScoreSystem::OnGameOver(const Events::GameOverEvent& event) {
  // The ground is in the list too.
  const int score = static_cast<int>(event.Tower.size()) - 1;
  const std::string city = CurrentCity();
  if (GetBestScore(city) < score) {
    SetBestScore(city, score);
    AnalyticsSystem::Instance()->NewDesignEvent(AnalyticsNames::BestScore(city), score);
  }
  SecurePrefs::Flush();
}

}  // namespace Crownspire::Utils
