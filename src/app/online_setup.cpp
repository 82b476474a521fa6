/*
 * Hands the loaded settings to the online classes and then makes sure the game has a server. If
 * the chosen record has no host, a server is started in this process and its address and key are
 * written into that record, so clients needn't know the difference.
 */
#include "app/online_setup.h"

#include <utility>

#include "app/online_settings.h"
#include "engine/prefs/user_folders.h"
#include "game/online/country/country_detector.h"
#include "game/online/social/social.h"
#include "server/game_server.h"

namespace Crownspire::App {

using Cloud::NakamaClient;

namespace {

// Kept outside the class so that the menu scene can ask without having the OnlineSetup object.
bool freshStart = false;

}  // namespace

// Both are defined here because the header only declares GameServer, and the unique_ptr needs the
// complete type to delete it.
OnlineSetup::OnlineSetup() = default;
OnlineSetup::~OnlineSetup() = default;

void OnlineSetup::Start(const std::string& serverUrl, std::function<DateTime()> serverClock) {
  const auto settings = OnlineSettings::Load(UserFolders::IsOpen() ? UserFolders::Config() : "", serverUrl);
  NakamaClient::BetaServerData() = settings.BetaServer;
  NakamaClient::ReleaseServerData() = settings.ReleaseServer;
  Cloud::CountryDetector::GeoIpHosts() = settings.GeoIpHosts;
  Cloud::Social::ShareSite() = settings.ShareSite;

  // A reference, so what is set below lands in NakamaClient's own record.
  NakamaClient::NakamaConnectionData& server = NakamaClient::ServerData();
  if (server.Host.empty()) {
    // If the server fails to start, the lines after it are skipped and the host stays empty.
    Log::Guarded("the start of the game's own server", [&] {
      embedded_ = std::make_unique<Server::GameServer>(
          Server::ServerOptions{.DataFolder = UserFolders::Data() + "/server",
                                .IdentityService = true,
                                .Clock = std::move(serverClock),
                                .OnDamagedData = [](const std::string& aside) {
                                  Log::Warning("The server's data was damaged; it was set aside as {}", aside);
                                  freshStart = true;
                                }});
      SetAddress(server, embedded_->Url());
      server.ServerKey = embedded_->ServerKey();
      server.OnThisDevice = true;
    });
  } else if (server.ServerKey.empty()) {
    Log::Warning("The server's key is missing: put it in {} or {}", OnlineSettings::FileName,
                 OnlineSettings::KeyVariable);
  }
}

bool OnlineSetup::TakeFreshStart() {
  return std::exchange(freshStart, false);
}

}  // namespace Crownspire::App
