/*
 * Runs one button through three actions: placing a new building, buying levels, and finishing a
 * running upgrade for gems. UpdateView picks the state from the building, turns it into an offer,
 * stores the target level and shows the offer. OnClick acts on the state of the last refresh, but
 * checks the upgrade and its cost again before it starts or completes one. As refreshes come in
 * every frame, the price in coins is kept in one cache entry, which the click reads through the
 * same path.
 */
#include "game/city_screen/buildings/building_panel_button.h"

#include <limits>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "game/city_screen/coin_text.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Enums::Currency;
using Locations::BuildingUpgrading;
using Locations::UserBuilding;
using Utils::ScoreSystem;

/// Wonders are paid with cards, all else with the shown city's coins.
bool CanPay(const UserBuilding& building, double coins) {
  // For a wonder the coins argument plays no part.
  if (const auto* wonder = dynamic_cast<const Locations::WonderBuilding*>(&building)) return wonder->CanUpgrade();
  return ScoreSystem::Instance()->HaveEnough(Currency::Coins, coins, ShownCity().Name);
}

}  // namespace

void BuildingPanelButton::Layout(Node root) {
  using namespace Kit;
  const Node lines = Column({Value(Styles::ButtonSmall).Name("Caption").Bind(caption_),
                             Make<CurrencyGroup>("Price", Currency::Coins, Styles::Button).Bind(currencyGroup_)},
                            0);
  const Node levels = Row({Icon("icons/arrow_up", 28), Value({30, Colors::White}).Bind(multiplierText_)}, 4)
                          .Name("Levels")
                          .Padding(14, 0)
                          .Height(48)
                          .Fill(Colors::Violet, Sizes::Round)
                          .PassInput();
  root.Column({
      PushButton("UpgradeButton", Colors::Green, {lines.Grow()}).Height(136).Bind(button_).OnClick([this] {
        OnClick();
      }),
      levels.Anchor(At::TopRight).Offset(8, 22).Bind(multiplierGo_),
  });
}

void BuildingPanelButton::OnEnable() {
  // A started move blocks presses through OnMoveStart, and only enabling the button again lifts
  // that.
  interactable_ = true;
  Utils::ListenWhileActive<Events::BuildingMoveStartEvent>(this, &BuildingPanelButton::OnMoveStart);
}

void BuildingPanelButton::SetBuilding(UserBuilding* building) {
  building_ = building;
}

void BuildingPanelButton::UpdateView() {
  if (!building_) return;
  const BuildingUpgrading& upgrade = *building_->UpgradeComponent();
  if (upgrade.UpgradeInProgress) {
    state_ = ButtonStates::CompleteUpgrade;
  } else {
    state_ = upgrade.Level == 0 ? ButtonStates::BuildNew : ButtonStates::Upgrade;
  }
  const Offer offer = MakeOffer(state_, *building_);
  // Level 4 with an offer of 10 levels leads to 14. During an upgrade the offer carries the levels
  // being bought, so this is the level it will end on.
  targetLevel_ = upgrade.Level + offer.Levels;
  Show(offer);
}

BuildingPanelButton::Offer BuildingPanelButton::MakeOffer(ButtonStates state, const UserBuilding& building) {
  const BuildingUpgrading& upgrade = *building.UpgradeComponent();
  if (state == ButtonStates::Upgrade) return MakeUpgradeOffer(building);
  if (state == ButtonStates::CompleteUpgrade) {
    // The offer stays enabled however many gems there are; OnClick does the check.
    const int gems = upgrade.GetGemsCost();
    return {"building_card.finish", Colors::Green, true, upgrade.UpgradeLevels, gems, Currency::Gems, ToFixed(gems, 0)};
  }
  // Refers to the button's single cache entry, which the next call may overwrite, so the offer
  // copies what it needs.
  const CoinPrice& price = PriceInCoins(state, upgrade, 1);
  return {"building_card.build", Colors::Orange, CanPay(building, price.Price), 1, price.Price,
          Currency::Coins,       price.Text};
}

BuildingPanelButton::Offer BuildingPanelButton::MakeUpgradeOffer(const UserBuilding& building) {
  const BuildingUpgrading& upgrade = *building.UpgradeComponent();
  const int levelsLeft = upgrade.MaxLevel() - upgrade.Level;
  // No price hides the price group. The level count stays at its default of 1, so the target level
  // is one past the maximum, which the figure panels allow for.
  if (levelsLeft <= 0) return {"building_card.max_level", Colors::Grey, false};
  // One level at a time whatever the multiplier, and no price to show.
  if (building.IsMiracle()) return {"wonders.use_card", Colors::Green, CanPay(building, 0)};

  const CoinPrice& price = PriceInCoins(ButtonStates::Upgrade, upgrade, levelsLeft);
  return {"building_card.upgrade", Colors::Green, CanPay(building, price.Price), price.Levels, price.Price,
          Currency::Coins,         price.Text};
}

// With fixed counts the coins don't change the price, so equal inputs are enough. For XMax, say 3
// levels cost 300 and a fourth would bring that to 450: the entry holds from 300 up to just under
// 450. If even the price found was out of reach, it holds until the coins get there.
bool BuildingPanelButton::CoinPrice::HoldsFor(const Inputs& inputs, double coins) const {
  if (PricedFor != inputs) return false;
  if (inputs.State != ButtonStates::Upgrade || inputs.Multiplier != Enums::LevelingMultiplier::XMax) return true;
  return Affordable ? Price <= coins && coins < NextPrice : coins < Price;
}

const BuildingPanelButton::CoinPrice& BuildingPanelButton::PriceInCoins(ButtonStates state,
                                                                        const BuildingUpgrading& upgrade,
                                                                        int levelsLeft) {
  // One moment serves the key and all the costs below, so they can't disagree within a call.
  const DateTime now = Time::UtcNow();
  const CoinPrice::Inputs inputs{state, multiplier_, upgrade.Level, upgrade.GetLevel(now), upgrade.Discount(now)};
  const double coins = ScoreSystem::Instance()->GetCoins(ShownCity().Name);
  CoinPrice& price = coinPrice_;
  // PricedFor is empty at first, which equals no inputs, so the first call always works out a
  // price.
  if (price.HoldsFor(inputs, coins)) return price;

  price.PricedFor = inputs;
  if (state != ButtonStates::Upgrade) {
    price.Levels = 1;
    price.Price = upgrade.GetUpgradeCostToNextLevel(now);
  } else if (multiplier_ == Enums::LevelingMultiplier::XMax) {
    // The call also puts the total cost into the price, which is why the comparison with the coins
    // comes after it.
    price.Levels = upgrade.GetMaxLevelForCost(now, coins, price.Price);
    price.Affordable = price.Price <= coins;
    // From level 5 with 3 levels bought, the next one to pay for is 9. Past the maximum there is
    // none, and an infinite next price means that more coins alone never force a new calculation.
    const int next = inputs.LevelNow + price.Levels + 1;
    price.NextPrice = next > upgrade.MaxLevel()
                          ? std::numeric_limits<double>::infinity()
                          : Utils::NumberFormat::ClampToMax(price.Price + upgrade.GetUpgradeCostOnLevel(now, next));
  } else {
    // With 4 levels left, a multiplier worth 10 buys 4. Affordable and NextPrice keep old values
    // here, as HoldsFor reads them only for XMax.
    price.Levels = std::min(static_cast<int>(multiplier_), levelsLeft);
    price.Price = upgrade.GetUpgradeCoinsFromNowToDelta(now, price.Levels);
  }
  // The text is made only along with a new price, so unchanged frames skip the formatting.
  price.Text = CoinText(price.Price);
  return price;
}

void BuildingPanelButton::Show(const Offer& offer) {
  caption_->SetTerm(offer.CaptionTerm);
  caption_->SetSize(offer.Price ? Styles::ButtonSmall.Size : Styles::Button.Size);
  button_->FaceColor = offer.Face;
  button_->SetInteractable(offer.Enabled);
  currencyGroup_->Object().SetActive(offer.Price.has_value());
  if (offer.Price) currencyGroup_->SetValue(offer.PriceText, offer.Currency);
  // The badge is for upgrades only: a running one may cover several levels too, but its offer is
  // to finish them.
  multiplierGo_->SetActive(state_ == ButtonStates::Upgrade && offer.Levels > 1);
  multiplierText_->SetText(std::to_string(offer.Levels));
}

void BuildingPanelButton::OnClick() {
  // The double tap guard is asked last, so presses that are dropped for the other reasons never
  // reach it.
  if (!building_ || !interactable_ || !doubleTap_.AcceptPress()) return;

  BuildingUpgrading& upgrade = *building_->UpgradeComponent();
  if (state_ == ButtonStates::BuildNew) {
    Sound::SoundSystem::Instance()->PlayClickSound();
    Locations::FieldEditor::Instance()->StartMove(building_.Get());
  } else if (state_ == ButtonStates::Upgrade) {
    // Coins may have changed since the last refresh, so the offer is made again and its level
    // count is the one bought.
    const Offer offer = MakeOffer(state_, *building_);
    if (upgrade.UpgradeInProgress || !offer.Enabled) return;
    upgrade.StartUpgrade(offer.Levels);
    Sound::SoundSystem::Instance()->PlayClickSound();
  } else if (upgrade.UpgradeInProgress && ScoreSystem::Instance()->HaveEnough(Currency::Gems, upgrade.GetGemsCost())) {
    // The upgrade may have ended by itself since the state was set, hence the check that it still
    // runs.
    upgrade.CompleteUpgrade(true);
  }
}

BuildingPanelButton::Offer WonderBuildingButton::MakeOffer(ButtonStates state, const UserBuilding& building) {
  // Without a price the coin group is hidden, and the offer is enabled by default.
  if (state == ButtonStates::BuildNew) return {"building_card.build", Colors::Orange};
  return BuildingPanelButton::MakeOffer(state, building);
}

}  // namespace Crownspire::UI::LocationTabs
