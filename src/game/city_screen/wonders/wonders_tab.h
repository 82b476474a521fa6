#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {
class InfinityScroller;
}

namespace Crownspire::UI::LocationTabs {

class WonderBuildingPanel;

/// All wonders in an endless carousel, with the card of the middle one below. It is locked until there are enough
/// crowns. Each element is named "Wonder_" and its wonder's name.
class WondersTab : public Component {
 public:
  void Layout(Node root);

 private:
  void OnEnable() override;
  void Start() override;
  void SelectFirstNewWonder();
  void MoveToCenter(const GameObject& element);
  void ShowSelectedWonder();

  Ref<GameObject> lockedPanel_;
  Ref<GameObject> unlockedPanel_;
  Ref<InfinityScroller> buildingsScroller_;
  Ref<WonderBuildingPanel> buildingInfo_;
  bool loaded_ = false;
};

}  // namespace Crownspire::UI::LocationTabs
