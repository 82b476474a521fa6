#pragma once

#include <string_view>
#include <utility>

namespace Crownspire {

/// Reads a width and a height such as "540x960". Throws, with a line fit for the user, on anything else.
std::pair<int, int> ParseSize(std::string_view text);

}  // namespace Crownspire
