#pragma once

#include "game/city_screen/buildings/building_panel.h"

namespace Crownspire::UI::LocationTabs {

/// The card of the wonder in the middle of the carousel.
class WonderBuildingPanel : public BuildingPanel {
 public:
  void Layout(Node root);

 private:
  void Show(Locations::UserBuilding& building) override;
  bool ShowsFigures(const Locations::UserBuilding& building) const override;

  Ref<GameObject> lockedPanel_;
  Ref<GameObject> unlockedPanel_;
  Ref<GameObject> levelGroup_;
  Ref<GameObject> differentCityGroup_;
  Ref<Text> differentCityText_;
  Ref<GameObject> cantUpgradeText_;
  Ref<GameObject> maxLevelText_;
};

}  // namespace Crownspire::UI::LocationTabs
