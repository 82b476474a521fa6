#pragma once

#include "engine/core/scene_singleton.h"
#include "game/city_screen/buildings/building_panel.h"

namespace Crownspire {
class ScrollView;
}

namespace Crownspire::UI::LocationTabs {

/// The build tab: a fixed card for the city's main building, a row of cards for the others, and the switch that sets
/// how many levels a press buys. Each card is named "Card_" and its building's name.
class BuildingsTab : public SceneSingleton<BuildingsTab> {
 public:
  struct RowSpread {
    bool Scrolls;
    float Spacing;
  };

  void Layout(Node root);

  void SwitchMultiplier();
  /// Cards that fit the width are spread over all of it.
  static RowSpread Spread(float width, float cardWidth, int cardCount, float minSpacing);

 private:
  void OnEnable() override;
  void CreateCards();
  void SetMultiplier(Enums::LevelingMultiplier multiplier);
  void SpreadRow();

  Ref<BuildingPanel> mainBuildingPanel_;
  Ref<ScrollView> buildingsScrollRect_;
  Ref<Text> multiplierText_;
  Enums::LevelingMultiplier multiplier_ = Enums::LevelingMultiplier::X1;
  /// The main card comes first.
  std::vector<Ref<BuildingPanel>> buildingPanels_;
};

}  // namespace Crownspire::UI::LocationTabs
