/*
 * Runs a game server on a temporary folder and restarts it at the same address. Its clock also
 * serves as the brake: whoever asks it for the time blocks while the server is held.
 */
#include "game/support/shared_server.h"

#include <cstdlib>

#include "app/online_settings.h"

namespace Crownspire {

SharedServer::SharedServer() {
  StartAfresh();
}

SharedServer::~SharedServer() {
  // Wakes requests that still wait in the clock, since stopping the server could otherwise wait
  // for them.
  SetHeld(false);
  Stop();
  unsetenv(App::OnlineSettings::KeyVariable);
}

void SharedServer::Start() {
  const auto clock = [this] {
    held_.wait(true);
    return DateTime::SystemNow() + TimeSpan{skipped_};
  };
  server_ = std::make_unique<Server::GameServer>(
      Server::ServerOptions{.DataFolder = folder_->Path(), .Port = port_, .IdentityService = true, .Clock = clock});
  // Port 0 lets the system choose at the first start; keeping the result gives later starts the
  // same port.
  port_ = server_->Port();
  url_ = server_->Url();
  setenv(App::OnlineSettings::KeyVariable, server_->ServerKey().c_str(), 1);
}

void SharedServer::StartAfresh() {
  Stop();
  folder_ = std::make_unique<Files::TemporaryFolder>();
  Start();
}

void SharedServer::SetHeld(bool held) {
  held_ = held;
  held_.notify_all();
}

}  // namespace Crownspire
