#pragma once

#include <vector>

namespace Crownspire::Locations {
class WonderBuilding;
}

/// The wonders that the workers offer today. A set may hold a wonder twice, and none where there was none to draw.
namespace Crownspire::UI::WorkersSet {

using Wonders = std::vector<Locations::WonderBuilding*>;

/// The stored set if it was last shown today, or else a new one. Notes today as the day it was last shown.
Wonders ForToday(int count);
/// Draws a new set and stores it.
Wonders Draw(int count);

}  // namespace Crownspire::UI::WorkersSet
