#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"

namespace Crownspire {

void BuildTowerScene() {
  // PENDING(TowerGameSystem): the tower and its screens.
  Node("TowerCanvas").With<Canvas>().InScene();
}

}  // namespace Crownspire
