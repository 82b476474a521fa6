/*
 * Turns coins that are picked by hand or won from a click bonus into flying icons. Both event
 * handlers only note a spot in coins_, and the next Update starts one flight for each spot and
 * empties the list. Payments from the same position within a frame thus share a single flight.
 */
#include "game/city_screen/pick_animations/coins_pick_animation.h"

#include "base/numbers.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/progression/click_bonuses/click_bonus.h"

namespace Crownspire::UI {

void CoinsPickAnimation::OnEnable() {
  Utils::ListenWhileActive(this, &CoinsPickAnimation::OnPassiveIncome);
  Utils::ListenWhileActive(this, &CoinsPickAnimation::OnClickBonusUsed);
}

void CoinsPickAnimation::OnPassiveIncome(const Events::PassiveIncomeEvent& event) {
  if (!event.AutoCollect) AddPayment(event.Building->Collider().Center(), event.Count);
}

void CoinsPickAnimation::OnClickBonusUsed(const Events::ClickBonusUsedEvent& event) {
  // The type is checked before the cast to ClickBonusCoins below, and a bonus without a transform
  // has no place to fly from.
  if (event.Bonus->BonusType() != Enums::ClickBonuses::Coins || event.BonusTransform == nullptr) return;
  AddPayment(event.BonusTransform->Transform().WorldPosition(), event.Bonus->As<ClickBonuses::ClickBonusCoins>().Value);
}

void CoinsPickAnimation::AddPayment(Vec2 position, double amount) {
  const auto known = std::ranges::find(coins_, position, &Spot::Position);
  Spot& spot = known != coins_.end() ? *known : coins_.emplace_back(Spot{position});
  const auto digits = static_cast<int>(ToFixed(amount, 0).size());
  // The count follows the number of digits, less one: 950 gives 2 coins and 7 gives 1. If 12000
  // follows from the same position, its 4 would make 6, which is cut to 5.
  spot.Coins = std::min(spot.Coins + std::max(digits - 1, 1), MaxCoins);
}

void CoinsPickAnimation::Update() {
  for (const Spot& spot : std::exchange(coins_, {}))
    StartRoutine(flights_.Fly(&Object(), spot.Coins, spot.Position, flights_.TargetWidth() * 0.7f, nullptr));
}

}  // namespace Crownspire::UI
