#pragma once

#include <cstdint>
#include <string_view>

/// Each check throws a `Refusal` that begins with `what`.
namespace Crownspire::Server {

void CheckRange(std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most);
/// One line of words, without control characters.
void CheckText(std::string_view what, std::string_view text, int shortest, int longest);
/// A name that others will see must show something: not only spaces, invisible characters and blank signs.
void CheckShowsSomething(std::string_view what, std::string_view name);
/// What other players' screens will show of a player. Avatar and location name pictures, so they are plain keys.
void CheckPlayerCard(std::string_view displayName, std::string_view avatar, std::string_view location);

}  // namespace Crownspire::Server
