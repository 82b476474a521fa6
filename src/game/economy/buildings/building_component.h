#pragma once

#include "engine/core/component.h"

namespace Crownspire::Locations {

class UserBuilding;

/// The base of the components that a user building carries.
class BuildingComponent : public Component {
 public:
  /// None for a modifier that belongs to no building.
  UserBuilding* Building() const { return building_; }

 protected:
  explicit BuildingComponent(UserBuilding* building) : building_(building) {}

  /// The state has been restored from the save. Until then, the component doesn't act on its dates.
  bool Loaded = false;

 private:
  UserBuilding* building_;
};

}  // namespace Crownspire::Locations
