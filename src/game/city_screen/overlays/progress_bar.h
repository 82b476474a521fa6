#pragma once

#include "engine/ui/node.h"
#include "game/city_screen/overlays/building_overlay.h"

namespace Crownspire {
class Bar;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI {

/// A bar whose track is tinted where finishing is free. With a building it follows that building's upgrade.
class ProgressBar : public BuildingOverlay {
 public:
  void Layout(Node root);

  /// The caption before the time, which is hidden at first.
  void ShowLabel(bool shown);
  /// Both from 0 to 100. The free part shows only when it begins between those two.
  void SetPercent(float percent, float cutPercent = 0);
  void SetTimeLeft(int seconds);

 protected:
  void UpdateView(Locations::UserBuilding& building) override;

 private:
  Ref<Bar> bar_;
  Ref<GameObject> timeLeftLabel_;
  Ref<Text> timeLeftText_;
};

/// The bar over a building, with a hammer while it is being built and an arrow while it is being upgraded.
class OverlayProgressBar : public ProgressBar {
 public:
  void Layout(Node root);

 private:
  void UpdateView(Locations::UserBuilding& building) override;

  Ref<GameObject> hummerIcon_;
  Ref<GameObject> upgradeIcon_;
};

}  // namespace Crownspire::UI
