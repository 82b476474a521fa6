#pragma once

#include <exception>
#include <string_view>

#include "game/online/client/nakama_exception.h"

namespace Crownspire::Cloud {

/// What every screen says of a server that took the request but answered too late.
inline constexpr std::string_view ServerSlowTerm = "online.server_slow";

/// The words for a request to the game server that failed. A slow server is told apart, so that the player waits a
/// moment rather than looking at their connection; any other failure keeps the screen's own words.
inline std::string_view FailureTerm(const std::exception& error, std::string_view ownTerm) {
  return IsSlowServer(error) ? ServerSlowTerm : ownTerm;
}

}  // namespace Crownspire::Cloud
