#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "game/economy/field/city_world.h"
#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire {

void BuildLocationScene() {
  Locations::BuildCityWorld(*Utils::DataShareSystem::Instance()->CurrentLocation);
  // PENDING(LocationUiSystem): the city's interface.
  Node("LocationCanvas").With<Canvas>().InScene();
}

}  // namespace Crownspire
