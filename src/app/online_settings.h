#pragma once

#include <string>
#include <vector>

#include "game/online/client/nakama_client.h"

namespace Crownspire::App {

/// Where the game goes online, as the settings file, the environment and the command line have it.
struct OnlineSettings {
  static constexpr char FileName[] = "settings.json";
  static constexpr char KeyVariable[] = "CROWNSPIRE_SERVER_KEY";

  /// For the development build and for the release build. One without a host stands for the embedded server.
  Cloud::NakamaClient::NakamaConnectionData BetaServer;
  Cloud::NakamaClient::NakamaConnectionData ReleaseServer;
  std::vector<std::string> GeoIpHosts;
  std::string ShareSite;

  /// Reads the file in `folder`, if both are there. The variable overrides its keys, and a `serverUrl` its addresses.
  /// Throws, with a line fit for the player, when one of them makes no sense.
  static OnlineSettings Load(const std::string& folder, const std::string& serverUrl);
};

/// Points the record at an address such as "https://example.org:7350".
void SetAddress(Cloud::NakamaClient::NakamaConnectionData& server, const std::string& url);

}  // namespace Crownspire::App
