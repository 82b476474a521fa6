/*
 * Joins a transport to a dispatcher, which posts work back to it, and writes the server key to the
 * data folder before the transport starts.
 */
#include "server/game_server.h"

#include <algorithm>

#include "base/files.h"
#include "server/dispatch/dispatcher.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

int NetworkThreadsFor(unsigned cores) {
  // A quarter of the cores, rounded down: 2 give 1, 12 give 3, 64 give 4.
  return static_cast<int>(std::clamp(cores / 4, 1U, 4U));
}

GameServer::GameServer(const ServerOptions& options)
    : transport_(std::make_unique<Transport>(options.Host, options.Port, options.StallLimit, options.NetworkThreads)),
      dispatcher_(std::make_unique<Dispatcher>(options, [this](auto work) { transport_->Post(std::move(work)); })) {
  const bool isIpv6 = options.Host.find(':') != std::string::npos;
  url_ = "http://" + (isIpv6 ? '[' + options.Host + ']' : options.Host) + ':' + std::to_string(Port());

  const std::string keyFile = options.DataFolder + "/" + ServerKeyFileName;
  const std::string keyLine = ServerKey() + '\n';
  // An unchanged key leaves the file untouched.
  if (Files::Read(keyFile) != keyLine) Files::Write(keyFile, keyLine);
  transport_->Start(*dispatcher_);
}

GameServer::~GameServer() {
  // The dispatcher first: a writer that is closing an ended session's sockets waits for the transport's thread.
  dispatcher_->Stop();
  transport_->Stop();
}

std::uint16_t GameServer::Port() const {
  return transport_->Port();
}

const std::string& GameServer::ServerKey() const {
  return dispatcher_->ServerKey();
}

}  // namespace Crownspire::Server
