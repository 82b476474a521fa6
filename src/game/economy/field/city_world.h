#pragma once

namespace Crownspire {
class GameObject;
}

namespace Crownspire::Locations {

struct LocationInfo;

/// Builds what lies under the city screen: the ground, the `Field` with its editor, and the city's traffic.
/// The field stays empty until `Field::Load`. Returns the root, whose canvas is below that of the scene.
GameObject& BuildCityWorld(const LocationInfo& city);

}  // namespace Crownspire::Locations
