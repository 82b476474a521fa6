#pragma once

#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire::App {

/// All of the game's managers, for the main menu's `DataShareSystem`.
Utils::ManagerTable Managers();

}  // namespace Crownspire::App
