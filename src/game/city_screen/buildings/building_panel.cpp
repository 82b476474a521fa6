/*
 * Fills a building's card from the live building each time UpdateView runs, which is on enabling,
 * in every frame and when the building is set. The card passes its building on to the button and
 * the progress bar, and later reads the target level back from the button.
 */
#include "game/city_screen/buildings/building_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city_screen/overlays/progress_bar.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/modifiers/modificator.h"

namespace Crownspire::UI::LocationTabs {

using Locations::UserBuilding;

void BuildingPanel::SetBuilding(UserBuilding* building) {
  building_ = building;
  UpgradeButton->SetBuilding(building);
  UpgradeProgressBar->SetBuilding(building);
  UpdateView();
}

void BuildingPanel::UpdateView() {
  if (building_) Show(*building_);
}

void BuildingPanel::Show(UserBuilding& building) {
  const Locations::BuildingUpgrading& upgrade = *building.UpgradeComponent();
  icon_->SetSprite(building.Icon());
  title_->SetText(building.DisplayName());
  levelValueText_->SetTerm(upgrade.Level > 0 ? "building_card.level" : "building_card.not_built",
                           {std::to_string(upgrade.Level)});
  Description->SetText(building.BonusDescription());
  Description->Object().SetActive(!upgrade.UpgradeInProgress);
  UpgradeProgressBar->Object().SetActive(upgrade.UpgradeInProgress);
  // Has to run before the figures below: it works out the target level that they read.
  UpgradeButton->UpdateView();

  // Only the panel of the building's own bonus type is filled, as each one reads a component that
  // belongs to that type.
  const auto showFigures = [&, shown = ShowsFigures(building)](auto& panel, Enums::BonusType type) {
    panel.Object().SetActive(shown && building.BonusType() == type);
    if (panel.Object().IsActiveSelf()) panel.Show(building, UpgradeButton->TargetLevel());
  };
  showFigures(*modifiersPanel_, Enums::BonusType::Modifier);
  showFigures(*passivePanel_, Enums::BonusType::PassiveIncome);
}

bool BuildingPanel::ShowsFigures(const UserBuilding& building) const {
  // Before it is built, a multiplier of 1 would only put the player off.
  const Locations::Modificator* modifier = building.ModificatorComponent();
  // An unbuilt building with a level 1 multiplier of 1.005 hides its figures, one with 1.5 shows
  // them. Once built, or without a modifier, they show.
  return modifier == nullptr || building.UpgradeComponent()->Level > 0 ||
         std::abs(modifier->GetValueOnTargetLevel(1) - 1) >= 0.01;
}

}  // namespace Crownspire::UI::LocationTabs
