#pragma once

#include <string>

namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::UI {

/// The name that the player gave the city, saved yet or not; empty when there is none.
std::string PlayersNameOf(const Locations::LocationInfo& city);

}  // namespace Crownspire::UI
