#include "game/city_screen/buildings/building_panel_button.h"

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
  targetLevel_ = upgrade.Level + offer.Levels;
  Show(offer);
}

BuildingPanelButton::Offer BuildingPanelButton::MakeOffer(ButtonStates state, const UserBuilding& building) const {
  const BuildingUpgrading& upgrade = *building.UpgradeComponent();
  if (state == ButtonStates::Upgrade) return MakeUpgradeOffer(building);
  if (state == ButtonStates::CompleteUpgrade)
    return {"building_card.finish", Colors::Green, true, upgrade.UpgradeLevels, upgrade.GetGemsCost(), Currency::Gems};
  const double price = upgrade.GetUpgradeCostToNextLevel(Time::UtcNow());
  return {"building_card.build", Colors::Orange, CanPay(building, price), 1, price};
}

BuildingPanelButton::Offer BuildingPanelButton::MakeUpgradeOffer(const UserBuilding& building) const {
  const BuildingUpgrading& upgrade = *building.UpgradeComponent();
  const int levelsLeft = upgrade.MaxLevel() - upgrade.Level;
  if (levelsLeft <= 0) return {"building_card.max_level", Colors::Grey, false};
  if (building.IsMiracle()) return {"wonders.use_card", Colors::Green, CanPay(building, 0)};

  int levels = 0;
  double price = 0;
  if (multiplier_ == Enums::LevelingMultiplier::XMax) {
    levels = upgrade.GetMaxLevelForCost(Time::UtcNow(), ScoreSystem::Instance()->GetCoins(ShownCity().Name), price);
  } else {
    levels = std::min(static_cast<int>(multiplier_), levelsLeft);
    price = upgrade.GetUpgradeCoinsFromNowToDelta(Time::UtcNow(), levels);
  }
  return {"building_card.upgrade", Colors::Green, CanPay(building, price), levels, price};
}

void BuildingPanelButton::Show(const Offer& offer) {
  caption_->SetTerm(offer.CaptionTerm);
  caption_->SetSize(offer.Price ? Styles::ButtonSmall.Size : Styles::Button.Size);
  button_->FaceColor = offer.Face;
  button_->SetInteractable(offer.Enabled);
  currencyGroup_->Object().SetActive(offer.Price.has_value());
  if (offer.Price) {
    const bool inCoins = offer.Currency == Currency::Coins;
    currencyGroup_->SetValue(inCoins ? CoinText(*offer.Price) : ToFixed(*offer.Price, 0), offer.Currency);
  }
  multiplierGo_->SetActive(state_ == ButtonStates::Upgrade && offer.Levels > 1);
  multiplierText_->SetText(std::to_string(offer.Levels));
}

void BuildingPanelButton::OnClick() {
  if (!building_ || !interactable_ || !doubleTap_.AcceptPress()) return;

  BuildingUpgrading& upgrade = *building_->UpgradeComponent();
  if (state_ == ButtonStates::BuildNew) {
    Sound::SoundSystem::Instance()->PlayClickSound();
    Locations::FieldEditor::Instance()->StartMove(building_.Get());
  } else if (state_ == ButtonStates::Upgrade) {
    const Offer offer = MakeOffer(state_, *building_);
    if (upgrade.UpgradeInProgress || !offer.Enabled) return;
    upgrade.StartUpgrade(offer.Levels);
    Sound::SoundSystem::Instance()->PlayClickSound();
  } else if (upgrade.UpgradeInProgress && ScoreSystem::Instance()->HaveEnough(Currency::Gems, upgrade.GetGemsCost())) {
    upgrade.CompleteUpgrade(true);
  }
}

BuildingPanelButton::Offer WonderBuildingButton::MakeOffer(ButtonStates state, const UserBuilding& building) const {
  if (state == ButtonStates::BuildNew) return {"building_card.build", Colors::Orange};
  return BuildingPanelButton::MakeOffer(state, building);
}

}  // namespace Crownspire::UI::LocationTabs
