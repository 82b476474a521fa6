#pragma once

#include <string_view>

namespace Crownspire::BuildInfo {

std::string_view Version();

/// True in the development build, which keeps readable saves and talks to the test server.
bool IsDevelopment();

}  // namespace Crownspire::BuildInfo
