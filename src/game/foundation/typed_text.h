#pragma once

#include <string>
#include <string_view>

namespace Crownspire::Utils {

/// Makes what a player typed fit to show and send: without emoji, trimmed, put through the word filter, and at most
/// `maxLength` characters long. An empty result means that the input is to be ignored.
std::string CleanTypedText(std::string_view typed, int maxLength);

/// True for a text of spaces and signs that show nothing, which `CleanTypedText` leaves empty.
bool ShowsNothing(std::string_view text);

}  // namespace Crownspire::Utils
