/*
 * Keeps the number of one currency in step with the player's balance. Enabling picks the event
 * that fits ShowCurrency and then reads the balance; later events rewrite the number unless the
 * panel is paused. Most currencies go through Refresh, which asks the score system, while stars
 * take their number straight from the event. Unpause only raises a flag, and the next Update does
 * the reading.
 */
#include "game/city_screen/hud/current_balance_panel.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using Enums::Currency;

void CurrentBalancePanel::Layout(Node root) {
  group_ = &root.Object().AddComponent<CurrencyGroup>(ShowCurrency, Styles::Light);
  group_->Layout(root);
  root.Size(320, 78).Padding({.Left = 76, .Right = 20}).Fill(Colors::Glass, Sizes::Round);
  Node(Icon()).Size(104).Anchor(At::Left).Offset(-20, 0);
}

GameObject& CurrentBalancePanel::Icon() const {
  return group_->Icon->Object();
}

void CurrentBalancePanel::OnEnable() {
  if (ShowCurrency == Currency::Stars) {
    Utils::ListenWhileActive(this, &CurrentBalancePanel::OnStarsChanged);
  } else if (ShowCurrency == Currency::Gems) {
    Utils::ListenWhileActive<Events::GemsChanged>(this, &CurrentBalancePanel::OnBalanceChanged);
  } else {
    // Coins and crowns both follow this event, as does any currency without a branch above.
    Utils::ListenWhileActive<Events::CoinsChanged>(this, &CurrentBalancePanel::OnBalanceChanged);
  }
  Refresh();
}

void CurrentBalancePanel::Unpause() {
  paused_ = false;
  needUpdate_ = true;
}

void CurrentBalancePanel::Update() {
  // The flag is cleared as it is read, so one Unpause leads to one refresh and not to one in each
  // frame.
  if (std::exchange(needUpdate_, false) || AlwaysUpdate) Refresh();
}

void CurrentBalancePanel::OnBalanceChanged() {
  if (!paused_) Refresh();
}

void CurrentBalancePanel::OnStarsChanged(const Events::StarsChanged& event) {
  if (!paused_) group_->SetValue(std::to_string(event.NewCount), ShowCurrency);
}

void CurrentBalancePanel::Refresh() {
  const Utils::ScoreSystem& score = *Utils::ScoreSystem::Instance();
  if (ShowSummaryCurrency && ShowCurrency == Currency::Crowns) {
    // A total of 12.75 crowns is written as 12 when it is floored, and as 12.75 otherwise.
    group_->SetValue(FloorToInt ? ToFixed(std::floor(score.AllCrowns()), 0) : ToFixed(score.AllCrowns(), 2),
                     ShowCurrency);
  } else if (ShowSummaryCurrency && ShowCurrency == Currency::Coins) {
    Log::Error("Can't show All Coins");
    group_->SetValue("", ShowCurrency);
  } else if (ShowCurrency != Currency::Stars) {
    // The fallback is looked up at each refresh, so a panel without a City follows the player from
    // city to city.
    const std::string city = City != nullptr ? City->Name : Utils::DataShareSystem::Instance()->CurrentLocationName();
    group_->SetValue(score.GetCurrencyString(ShowCurrency, city, "F0"), ShowCurrency);
  }
}

}  // namespace Crownspire::UI
