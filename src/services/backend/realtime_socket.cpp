/*
 * Carries requests and pushed messages over one WebSocket. Send numbers a request and keeps its
 * promise in unanswered_, and the reply or error frame with the same number settles it. Received
 * text goes through Receive to Handle, which also passes pushed frames to the public handlers; a
 * BackendError on the way ends in OnError. All of this runs on the thread that polls the HTTP
 * client, except IsReply, which the network thread calls.
 */
#include "services/backend/realtime_socket.h"

namespace Crownspire::Services {
namespace {

constexpr int SwitchingProtocols = 101;
constexpr const char* ClosedMessage = "The connection to the server is closed";

bool IsReply(std::string_view message) {
  try {
    return Protocol::Decode<Protocol::Frame>(message).Id != 0;
  } catch (const JsonError&) {
    return false;
  }
}

/// Takes a copy of the handler, which may replace itself.
template <class Handler, class Argument>
void Raise(Handler handler, const Argument& argument) {
  if (handler) handler(argument);
}

}  // namespace

Promise<std::shared_ptr<RealtimeSocket>> RealtimeSocket::Connect(HttpClient& http, WebSocketRequest request) {
  const Promise<std::shared_ptr<RealtimeSocket>> promise;
  const auto self = std::make_shared<RealtimeSocket>();
  // The socket owns the connection whose handlers these are, so a strong pointer in them would
  // keep both alive for good.
  const std::weak_ptr<RealtimeSocket> weak = self;
  request.IsReply = IsReply;
  // This handler owns the socket until the caller can; it is dropped after its one call.
  request.OnConnect = [self, promise](const HttpResponse& response) {
    if (response.Status == SwitchingProtocols) {
      promise.Resolve(self);
    } else {
      promise.Reject(BackendError::From(response));
    }
  };
  request.OnMessage = [weak](const std::string& message) {
    if (const auto socket = weak.lock()) socket->Receive(message);
  };
  request.OnClosed = [weak](const std::string& reason) {
    if (const auto socket = weak.lock()) {
      // Closing comes first, so OnError finds the socket disconnected and its requests rejected.
      socket->Close();
      Raise(socket->OnError, BackendError("The connection to the server was lost: " + reason));
    }
  };
  self->socket_ = http.OpenWebSocket(std::move(request));
  return promise;
}

void RealtimeSocket::Close() {
  socket_.reset();
  // The map is emptied before the first rejection, so a callback that calls back into this socket
  // can't disturb the loop.
  for (const auto& [id, promise] : std::exchange(unanswered_, {})) promise.Reject(BackendError(ClosedMessage));
}

Promise<std::string> RealtimeSocket::Send(std::string_view type, std::string body) {
  if (!IsConnected()) return Promise<std::string>::Rejected(BackendError(ClosedMessage));
  socket_->SendRequest(Protocol::Encode(Protocol::Frame{++lastId_, std::string(type), std::move(body)}));
  // Creates the promise under its new id. The reply can't overtake it, since messages arrive
  // through a later Poll.
  return unanswered_[lastId_];
}

void RealtimeSocket::Receive(const std::string& message) {
  try {
    Handle(ReadReply<Protocol::Frame>(message));
  } catch (const BackendError& error) {
    Raise(OnError, error);
  }
}

void RealtimeSocket::Handle(const Protocol::Frame& frame) {
  if (frame.Type == Protocol::MessageFrame) {
    Raise(OnChannelMessage, ReadReply<Protocol::ChannelMessage>(frame.Body));
  } else if (frame.Type == Protocol::NotificationFrame) {
    Raise(OnNotification, ReadReply<Protocol::Notification>(frame.Body));
  } else if (frame.Type == Protocol::ReplyFrame) {
    if (const auto request = unanswered_.extract(frame.Id)) request.mapped().Resolve(frame.Body);
  } else if (frame.Type == Protocol::ErrorFrame) {
    const auto refusal = ReadReply<Protocol::ErrorReply>(frame.Body);
    const auto request = unanswered_.extract(frame.Id);
    const BackendError error(refusal.Message, refusal.Code, refusal.RetryAfter, false, refusal.Reason);
    // An error that answers no waiting request goes to OnError by way of Receive.
    if (!request) throw error;
    request.mapped().Reject(error);
  }
}

}  // namespace Crownspire::Services
