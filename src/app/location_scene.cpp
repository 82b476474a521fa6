#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"

namespace Crownspire {

void BuildLocationScene() {
  // PENDING(Field, LocationUiSystem): the city's world, then its interface.
  Node("LocationCanvas").With<Canvas>().InScene();
}

}  // namespace Crownspire
