#pragma once

#include <string>

namespace Crownspire::Utils {

/// Tells the player which parts of the game are missing, and offers to quit. It needs no picture.
void ShowLoadFailure(const std::string& bundles);

}  // namespace Crownspire::Utils
