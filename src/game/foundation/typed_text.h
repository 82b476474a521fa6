#pragma once

#include <string>
#include <string_view>

namespace Crownspire::Utils {

/// Makes what a player typed fit to show and send: without emoji, trimmed, put through the word filter, and at most
/// `maxLength` characters long. An empty result means that the input is to be ignored.
std::string CleanTypedText(std::string_view typed, int maxLength);

/// The same for a name, which loses every invisible character, such as a zero-width space or a Hangul filler, as the
/// server keeps names; so the name that the game shows and sends is the one that others see.
std::string CleanTypedName(std::string_view typed, int maxLength);

}  // namespace Crownspire::Utils
