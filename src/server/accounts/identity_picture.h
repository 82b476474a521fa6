#pragma once

#include <string>
#include <string_view>

namespace Crownspire::Server {

/// A PNG of a mirrored pattern whose shape and colours follow from the id alone.
std::string DrawIdentityPicture(std::string_view id);

}  // namespace Crownspire::Server
