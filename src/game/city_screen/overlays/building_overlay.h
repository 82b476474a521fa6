#pragma once

#include "engine/core/component.h"

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::UI {

/// Something that follows the state of one building. Without a building it stays as it is.
class BuildingOverlay : public Component {
 public:
  void SetBuilding(Locations::UserBuilding* building);

 protected:
  virtual void UpdateView(Locations::UserBuilding& building) = 0;
  Locations::UserBuilding* Building() const { return building_.Get(); }

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  Ref<Locations::UserBuilding> building_;
};

}  // namespace Crownspire::UI
