/*
 * Shows one wonder as either a notice that it isn't found or a full card. Layout builds both, and
 * Show picks one by whether the player has the wonder's card. For the full card Show first settles
 * an upgrade that has run out, then lets BuildingPanel fill the common parts, and finally sets
 * what is special to wonders.
 */
#include "game/city_screen/wonders/wonder_building_panel.h"

#include "engine/kit/kit.h"
#include "game/city_screen/overlays/progress_bar.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/wonder_building.h"

namespace Crownspire::UI::LocationTabs {

void WonderBuildingPanel::Layout(Node root) {
  using namespace Kit;
  const Parts parts = MakeParts(40);
  UpgradeProgressBar->ShowLabel(true);

  const Node city = Row({Icon("icons/map", 48), Value(Styles::Quiet).Bind(differentCityText_)}, Sizes::SmallGap);
  // These three share one place of fixed height, and Show leaves exactly one of them active.
  const Node action = Column({
      Make<WonderBuildingButton>("Action").Bind(UpgradeButton),
      Paragraph("wonders.need_card", {36, Colors::Quiet}).Name("NeedCard").Bind(cantUpgradeText_),
      Label("building_card.max_level", {46, Colors::Orange}).Name("MaxLevel").Bind(maxLevelText_),
  });
  const Node unlocked = Column(
      {
          // The carousel shows the picture.
          Row({parts.Picture.Hidden(), parts.Title.Grow(), parts.Level.Bind(levelGroup_)}),
          parts.Status,
          Row({parts.Figures.Grow(), city.Name("OtherCity").Bind(differentCityGroup_)}),
          Spacer(),
          action.Height(136).Justify(Align::Center),
      },
      Sizes::SmallGap);

  root.Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8)
      .Add({
          unlocked.Padding(Sizes::Margin).Stretch().Bind(unlockedPanel_),
          Notice("icons/lock", "wonders.not_found").Name("NotFound").Bind(lockedPanel_),
      });
}

void WonderBuildingPanel::Show(Locations::UserBuilding& building) {
  // The cast is to a reference, so a building that isn't a wonder throws std::bad_cast.
  const auto& wonder = dynamic_cast<const Locations::WonderBuilding&>(building);
  lockedPanel_->SetActive(wonder.NotHaveCard());
  unlockedPanel_->SetActive(!wonder.NotHaveCard());
  if (wonder.NotHaveCard()) return;

  // The clock of a wonder in another city doesn't run.
  Locations::BuildingUpgrading& upgrade = *wonder.UpgradeComponent();
  // Has to come before the base class draws the card and before the flags below are read, or they
  // would show an upgrade that is already over.
  if (upgrade.UpgradeInProgress && upgrade.TimeLeft() < 0) upgrade.CompleteUpgrade();
  BuildingPanel::Show(building);

  const bool isIdle = !upgrade.UpgradeInProgress;
  const bool isAtTop = upgrade.Level >= upgrade.MaxLevel();
  levelGroup_->SetActive(upgrade.Level > 0);
  // Stays during an upgrade, even without CanUpgrade. An idle wonder at level 5 of 5 shows the top
  // level text instead, and one at level 3 that can't be upgraded shows the card hint.
  UpgradeButton->Object().SetActive(!isIdle || (!isAtTop && wonder.CanUpgrade()));
  maxLevelText_->SetActive(isIdle && isAtTop);
  cantUpgradeText_->SetActive(isIdle && !isAtTop && !wonder.CanUpgrade());

  // A wonder at level 0 or without a location gets no city name.
  const bool standsElsewhere = upgrade.Level > 0 && wonder.Location() != nullptr && wonder.Location() != &ShownCity();
  differentCityGroup_->SetActive(standsElsewhere);
  if (standsElsewhere) differentCityText_->SetTerm(wonder.Location()->NameTerm);
}

bool WonderBuildingPanel::ShowsFigures(const Locations::UserBuilding& building) const {
  return !building.UpgradeComponent()->UpgradeInProgress;
}

}  // namespace Crownspire::UI::LocationTabs
