#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"

namespace Crownspire::Server {
class GameServer;
}

namespace Crownspire::App {

/// Gives a run of the game its server: the configured one, or else one of its own that lives in this process and keeps
/// its data in the user's folder.
class OnlineSetup {
 public:
  OnlineSetup();
  ~OnlineSetup();

  /// Call it once the runtime exists, and keep this object until the runtime is gone. Throws, with a line fit for the
  /// player, when the settings make no sense. An embedded server that can't start only leaves the game offline.
  void Start(const std::string& serverUrl, std::function<DateTime()> serverClock = DateTime::SystemNow);

  /// Whether the embedded server found its data damaged and began afresh since the last call: the player is to be told
  /// once.
  static bool TakeFreshStart();

 private:
  std::unique_ptr<Server::GameServer> embedded_;
};

}  // namespace Crownspire::App
