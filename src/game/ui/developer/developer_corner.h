#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {

/// The settings screen's corner for developers: the device's test id, a test video, the way to each scene and the
/// reset. Nothing in the game shows it.
Node DeveloperCorner();

}  // namespace Crownspire::UI
