#pragma once

#include "game/economy/cities/locations_list.h"
#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire::UI {

/// The city on the screen. There always is one in the city's scene.
inline const Locations::LocationInfo& ShownCity() {
  return *Utils::DataShareSystem::Instance()->CurrentLocation;
}

}  // namespace Crownspire::UI
