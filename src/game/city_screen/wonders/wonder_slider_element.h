#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Image;
}
namespace Crownspire::Locations {
class WonderBuilding;
}

namespace Crownspire::UI::LocationTabs {

/// A wonder in the carousel: a silhouette with a lock until the player has it.
class WonderSliderElement : public Component {
 public:
  void Layout(Node root);

  void SetBuilding(Locations::WonderBuilding& building);
  Locations::WonderBuilding* Building() const { return building_.Get(); }

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  Ref<Locations::WonderBuilding> building_;
  Ref<Image> buildingIcon_;
  Ref<GameObject> newIcon_;
  Ref<GameObject> lockIcon_;
};

}  // namespace Crownspire::UI::LocationTabs
