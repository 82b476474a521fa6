#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "base/files.h"
#include "server/game_server.h"

namespace Crownspire {

/// A server with a sign-in that belongs to no game, and that a test can stop, slow down and bring back. Games find its
/// key in the environment.
class SharedServer {
 public:
  SharedServer();
  ~SharedServer();

  const std::string& Url() const { return url_; }

  void Stop() { server_.reset(); }
  /// At the same address, with the same data.
  void Start();
  /// At the same address and with another key, having forgotten everybody.
  void StartAfresh();

  /// While it is held, requests get no answer. The player's steps wait for answers, so take none meanwhile.
  void SetHeld(bool held);
  /// Its clock is the machine's, and this much ahead.
  void SkipTime(double seconds) { skipped_ += TimeSpan::FromSeconds(seconds).Ticks; }

 private:
  std::unique_ptr<Files::TemporaryFolder> folder_;
  std::atomic<bool> held_ = false;
  std::atomic<std::int64_t> skipped_ = 0;
  std::uint16_t port_ = 0;
  std::string url_;
  std::unique_ptr<Server::GameServer> server_;
};

}  // namespace Crownspire
