#pragma once

#include "game/city_screen/buildings/building_panel.h"

namespace Crownspire::UI::LocationTabs {

/// The card that a tap on a building opens. It adds a move button and, during an upgrade, a video that helps it along.
class PopupBuildingPanel : public BuildingPanel {
 public:
  void Layout(Node root);

  /// Asks for a video that finishes a cheap upgrade, or doubles the speed of a dear one.
  void VideoAdForceComplete();

 private:
  void OnEnable() override;
  void Show(Locations::UserBuilding& building) override;
  bool ShowsFigures(const Locations::UserBuilding& building) const override;
  void OnVideoLoaded() { showVideoAdBtn_ = true; }
  void OnVideoClosed() { showVideoAdBtn_ = false; }

  Ref<GameObject> moveButton_;
  Ref<GameObject> miracleIcon_;
  Ref<GameObject> videoAdButton_;
  Ref<Text> videoAdText_;
  bool showVideoAdBtn_ = false;
};

}  // namespace Crownspire::UI::LocationTabs
