#include "drive/player.h"
#include "drive/script.h"

namespace Crownspire::Drive {

Commands GameCommands() {
  return {};
}

}  // namespace Crownspire::Drive
