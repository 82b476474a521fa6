#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/promise.h"
#include "protocol/chat.h"
#include "protocol/socket.h"
#include "services/backend/typed_reply.h"
#include "services/http/http_client.h"

namespace Crownspire::Services {

/// A session's socket to the game server, for chat and notifications. Letting go of it closes it.
class RealtimeSocket {
 public:
  /// See `BackendClient::ConnectSocket`.
  static Promise<std::shared_ptr<RealtimeSocket>> Connect(HttpClient& http, WebSocketRequest request);

  bool IsConnected() const { return socket_ != nullptr; }
  /// Rejects the requests that are still unanswered, which merely letting go does not.
  void Close();

  /// Sends `JoinChat`, `LeaveChat` or `WriteChatMessage`, and resolves as `BackendClient::Call` does.
  template <class Request>
  auto Call(const Request& request) {
    return Typed<Request>(Send(Request::Type, Protocol::Encode(request)));
  }

  /// Called from the client's Poll.
  std::function<void(const Protocol::ChannelMessage&)> OnChannelMessage;
  std::function<void(const Protocol::Notification&)> OnNotification;
  /// The connection was lost, or the server sent something unreadable.
  std::function<void(const BackendError&)> OnError;

 private:
  Promise<std::string> Send(std::string_view type, std::string body);
  void Receive(const std::string& message);
  void Handle(const Protocol::Frame& frame);

  std::unique_ptr<WebSocket> socket_;
  std::int64_t lastId_ = 0;
  std::map<std::int64_t, Promise<std::string>> unanswered_;
};

}  // namespace Crownspire::Services
