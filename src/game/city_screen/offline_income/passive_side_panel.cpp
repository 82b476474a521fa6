/*
 * Sums the coins that were collected automatically while the player was away and slides a panel in
 * with the total. OnPassiveIncome adds each payment to coins_ and starts Show, which waits,
 * displays the sum and moves state_ from Waiting through OnScreen to Showed. After that, payments
 * are ignored until Reset puts the state back to NonActive.
 */
#include "game/city_screen/offline_income/passive_side_panel.h"

#include "engine/kit/kit.h"
#include "game/city_screen/coin_text.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using Enums::Currency;

void PassiveSidePanel::Layout(Node root) {
  using namespace Kit;
  const Node card = ListRow(Icon("icons/piggy", 120),
                            {Label("offline.while_away", Styles::Quiet),
                             Make<CurrencyGroup>("Sum", Currency::Coins, Styles::Title).Bind(currency_)},
                            Node());
  const Node panel = Column({card}).Name("OfflineIncome").Padding({.Left = Sizes::Margin}).Width(620).PassInput();
  root.Stretch().Add({panel.Anchor(At::BottomLeft).Margin({.Bottom = 330}).Bind(Panel)});
  slide_ = SideSlide(panel, SideSlide::Side::Left);
  slide_.Hide();
}

void PassiveSidePanel::OnEnable() {
  Utils::ListenWhileActive(this, &PassiveSidePanel::OnPassiveIncome);
}

void PassiveSidePanel::Reset() {
  showRoutine_.Stop();
  // The routine is stopped before this, as a waiting Show would otherwise slide the panel in
  // again.
  slide_.Hide();
  state_ = States::NonActive;
}

void PassiveSidePanel::OnPassiveIncome(const Events::PassiveIncomeEvent& event) {
  if (!event.AutoCollect || !event.FromPast || state_ == States::Showed) return;
  coins_ = Utils::NumberFormat::ClampToMax(coins_ + event.Count);
  if (state_ == States::OnScreen) return currency_->SetValue(CoinText(coins_), Currency::Coins);
  // Each payment starts the wait over: with ShowAfter at 0.5, payments at 0 s and 0.3 s appear as
  // one sum at 0.8 s.
  showRoutine_.Stop();
  showRoutine_ = StartRoutine(Show());
}

Routine PassiveSidePanel::Show() {
  state_ = States::Waiting;
  co_await WaitSeconds{ShowAfter};
  if (coins_ == 0) co_return;

  currency_->SetValue(CoinText(std::exchange(coins_, 0)), Currency::Coins);
  slide_.SlideIn();
  state_ = States::OnScreen;
  co_await WaitSeconds{HideAfter};
  slide_.SlideOut();
  co_await WaitSeconds{SideSlide::AnimationTime};
  state_ = States::Showed;
}

}  // namespace Crownspire::UI
