#pragma once

#include <vector>

namespace Crownspire::Locations {

class UserBuilding;

/// The coins per second of those buildings that collect their income by themselves.
double AutomaticCps(const std::vector<UserBuilding*>& buildings);

}  // namespace Crownspire::Locations
