/*
 * Measures how long the tower game has run and what it earns. Update counts the playing time,
 * OnCoinsChanged adds up the coins and works out the rate from both, and LateUpdate writes the
 * results to the labels that Layout has bound.
 */
#include "game/ui/developer/tower_debug_info.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/tower/tower_game_system.h"

namespace Crownspire::UI {

using Utils::NumberFormat::ToFormattedString;

void TowerDebugInfo::Layout(Node root) {
  const auto line = [](std::string_view term, std::string name, Ref<Text>& field) {
    return Kit::Row({Kit::Label(term, Styles::OutlinedSmall),
                     Kit::Value(Styles::OutlinedSmall, "0").Name(std::move(name)).Bind(field)});
  };
  root.Column({line("developer.game_length", "GameLength", GameLength),
               line("developer.coins_per_game", "CoinsPerGame", CoinsPerGame),
               line("developer.coins_per_15_seconds", "Coins15Sec", Coins15Sec),
               line("developer.coins_per_second", "CoinsPerSec", CoinsPerSec)});
  root.AlignItems(Align::Start).Anchor(At::Left).Margin(Sizes::Margin);
}

void TowerDebugInfo::OnEnable() {
  Utils::ListenWhileActive(this, &TowerDebugInfo::OnCoinsChanged);
  Utils::ListenWhileActive<Events::GameOverEvent>(this, &TowerDebugInfo::OnGameOver);
}

void TowerDebugInfo::Update() {
  // Time outside play isn't counted, so it doesn't lower the rate.
  if (Tower::TowerGameSystem::Instance()->IsPlaying()) gameLength_ += Time::DeltaTime();
}

void TowerDebugInfo::LateUpdate() {
  GameLength->SetText(ToFixed(gameLength_, 2) + "s");
  CoinsPerGame->SetText(ToFormattedString(coinsGame_));
  // Projected from the average rate, not counted over the latest seconds.
  Coins15Sec->SetText(ToFormattedString(coinsPerSec_ * LastCoinsTime));
  CoinsPerSec->SetText(ToFormattedString(coinsPerSec_));
}

void TowerDebugInfo::OnCoinsChanged(const Events::CoinsChanged& event) {
  // Income of other cities would distort the figures.
  if (event.City != Utils::DataShareSystem::Instance()->CurrentLocationName()) return;
  coinsGame_ += event.CoinsDelta;
  // 120 coins after 7.2 s are divided by 8, giving 15. The lower limit of 1 prevents a division by
  // zero at the very start.
  coinsPerSec_ = coinsGame_ / std::max(std::ceil(gameLength_), 1.0f);
}

void TowerDebugInfo::OnGameOver() {
  // A game this short gives no meaningful rate.
  if (gameLength_ <= 1) coinsPerSec_ = 0;
}

}  // namespace Crownspire::UI
