#pragma once

#include <string>
#include <unordered_map>

#include "protocol/socket.h"
#include "server/core/call.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

class Dispatcher;
class PlayerSocket;

/// This server's open sockets by account. For the transport's thread only.
using SocketsByUser = std::unordered_multimap<std::string, PlayerSocket*>;

/// The realtime socket of one session. It hears its player's clan from the start and ends with the session.
class PlayerSocket final : public SocketHandler {
 public:
  PlayerSocket(Dispatcher& dispatcher, SocketsByUser& openSockets, Protocol::TokenClaims session)
      : dispatcher_(dispatcher), openSockets_(openSockets), session_(std::move(session)) {}

  void OnOpen(Peer& peer) override;
  void OnMessage(std::string message, std::function<void(std::string)> reply) override;
  void OnClose() override;

  const Protocol::TokenClaims& Session() const { return session_; }
  /// Passes a push on, unless the session has expired or ended, which closes the socket instead.
  void Hear(const std::string& channelId, const std::shared_ptr<const std::string>& frame, DateTime now);
  /// Sends the notice that the session has ended, once, and closes the socket after it.
  void End(const std::shared_ptr<const std::string>& notice);

 private:
  void NoteSuccess(const Protocol::Frame& request);

  Dispatcher& dispatcher_;
  SocketsByUser& openSockets_;
  Protocol::TokenClaims session_;
  Peer* peer_ = nullptr;
  /// The channel that the client has asked not to hear.
  std::string leftChannelId_;
  /// It has been told that its session has ended.
  bool ended_ = false;
};

}  // namespace Crownspire::Server
