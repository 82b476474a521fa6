#pragma once

#include <memory>
#include <string>

#include "server/server_options.h"

namespace Crownspire::Server {

class Dispatcher;
class Transport;

/// The whole server, on threads of its own, for `crownspire-server` and for the game that embeds it.
class GameServer {
 public:
  /// Returns once it is listening. Throws when the address or the data can't be had.
  explicit GameServer(const ServerOptions& options);
  /// Finishes the requests that have been accepted, then closes every connection.
  ~GameServer();

  std::uint16_t Port() const;
  /// Such as "http://127.0.0.1:7350".
  const std::string& Url() const { return url_; }
  /// What a client must present to log in.
  const std::string& ServerKey() const;

 private:
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::string url_;
};

}  // namespace Crownspire::Server
