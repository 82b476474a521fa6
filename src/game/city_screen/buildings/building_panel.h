#pragma once

#include "game/city_screen/buildings/building_panel_button.h"
#include "game/city_screen/buildings/figure_panels.h"

namespace Crownspire {
class Image;
}
namespace Crownspire::UI {
class ProgressBar;
}

namespace Crownspire::UI::LocationTabs {

/// A building's card. It derives its whole look from the building in every frame.
class BuildingPanel : public Component {
 public:
  enum class Shape { Wide, Tall };
  static constexpr float TallWidth = 376;

  explicit BuildingPanel(Shape shape = Shape::Wide) : shape_(shape) {}
  void Layout(Node root);

  Ref<BuildingPanelButton> UpgradeButton;

  virtual void SetBuilding(Locations::UserBuilding* building);
  Locations::UserBuilding* GetBuilding() const { return building_.Get(); }
  void UpdateView();

 protected:
  /// The nodes that every kind of card arranges in its own way.
  struct Parts {
    Node Picture;
    Node Level;
    Node Title;
    /// The description, or during an upgrade its bar.
    Node Status;
    Node Figures;
  };

  Parts MakeParts(float textSize);
  void OnEnable() override { UpdateView(); }
  virtual void Show(Locations::UserBuilding& building);
  virtual bool ShowsFigures(const Locations::UserBuilding& building) const;

  Ref<ProgressBar> UpgradeProgressBar;
  Ref<Text> Description;

 private:
  void Update() override { UpdateView(); }

  Shape shape_;
  Ref<Locations::UserBuilding> building_;
  Ref<Image> icon_;
  Ref<Text> levelValueText_;
  Ref<Text> title_;
  Ref<ModifiersPanel> modifiersPanel_;
  Ref<PassiveIncomeStatsPanel> passivePanel_;
};

}  // namespace Crownspire::UI::LocationTabs
