#pragma once

#include <exception>
#include <string_view>

#include "game/online/client/nakama_client.h"
#include "game/online/client/nakama_exception.h"

namespace Crownspire::Cloud {

/// What every screen says of a server that took the request but answered too late.
inline constexpr std::string_view ServerSlowTerm = "online.server_slow";
/// What every screen says when the game's own server refused to write for its disk, or for its data folder that is
/// gone: the player can do something about either.
inline constexpr std::string_view ServerDiskTerm = "online.server_disk";
inline constexpr std::string_view ServerFolderTerm = "online.server_folder";

/// The words for a request to the game server that failed. A slow server is told apart, so that the player waits a
/// moment rather than looking at their connection, and so is a write that the game's own server couldn't store; any
/// other failure keeps the screen's own words.
inline std::string_view FailureTerm(const std::exception& error, std::string_view ownTerm) {
  if (NakamaClient::IsDiskFailure(error)) {
    return NakamaException(error).Reason() == Protocol::FolderGoneReason ? ServerFolderTerm : ServerDiskTerm;
  }
  return IsSlowServer(error) ? ServerSlowTerm : ownTerm;
}

}  // namespace Crownspire::Cloud
