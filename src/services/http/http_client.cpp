/*
 * Joins the network thread to callbacks on the owner's thread. Each request or socket gets an id,
 * under which its callbacks wait in a map and its events come back; Poll takes the events and
 * Deliver finds the callback. Requests leave their map at their one reply, sockets when their
 * owner destroys them. The maps are used on the owner's thread alone and need no lock.
 */
#include "services/http/http_client.h"

#include <map>

#include "base/log.h"
#include "services/http/network.h"

namespace Crownspire::Services {

// Matches the network thread's events with the callbacks that wait for them.
class HttpClient::Core {
 public:
  class Socket;

  explicit Core(std::string authoritiesFile) : Thread(std::make_unique<Network>(std::move(authoritiesFile))) {}

  void Deliver(const NetworkEvent& event) {
    if (event.Kind == NetworkEvent::Kinds::Connected) {
      ++Connections;
      return;
    }
    if (auto request = Requests.extract(event.Id)) {
      Call(request.mapped(), event.Result);
      return;
    }
    const auto found = Sockets.find(event.Id);
    // Events that were already queued when the socket was destroyed end here.
    if (found == Sockets.end()) return;
    // The handler may destroy its own socket.
    const auto handlers = found->second;
    switch (event.Kind) {
      case NetworkEvent::Kinds::Connected: return;
      // Taking the handler out frees what it captured right after its one call, such as a shared
      // pointer to the socket's owner.
      case NetworkEvent::Kinds::Response: return Call(std::exchange(handlers->OnConnect, nullptr), event.Result);
      case NetworkEvent::Kinds::Message: return Call(handlers->OnMessage, event.Result.Body);
      case NetworkEvent::Kinds::Closed: return Call(handlers->OnClosed, event.Result.Error);
    }
  }

  // Null once the client is gone, though sockets may still hold the core.
  std::unique_ptr<Network> Thread;
  std::uint64_t LastId = 0;
  std::uint64_t Connections = 0;
  std::map<std::uint64_t, std::function<void(const HttpResponse&)>> Requests;
  std::map<std::uint64_t, std::shared_ptr<WebSocketRequest>> Sockets;

 private:
  template <class Callback, class Argument>
  static void Call(const Callback& callback, const Argument& argument) {
    // The guard is per callback, around this one call.
    if (callback) Log::Guarded("a network callback", [&] { callback(argument); });
  }
};

class HttpClient::Core::Socket final : public WebSocket {
 public:
  Socket(std::shared_ptr<Core> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

  ~Socket() override {
    // Holds the handlers until the destructor ends, so whatever they own dies after the map has
    // changed.
    const auto handlers = core_->Sockets.extract(id_);
    if (core_->Thread) core_->Thread->CloseSocket(id_);
  }

  void Send(std::string message) override { Write(std::move(message), false); }
  void SendRequest(std::string message) override { Write(std::move(message), true); }

 private:
  void Write(std::string message, bool awaitsReply) {
    if (core_->Thread) core_->Thread->Write(id_, std::move(message), awaitsReply);
  }

  std::shared_ptr<Core> core_;
  std::uint64_t id_;
};

HttpClient::HttpClient(std::string authoritiesFile) : core_(std::make_shared<Core>(std::move(authoritiesFile))) {}

HttpClient::~HttpClient() {
  // Joins the network thread. The null pointer also tells sockets that outlive the client to do
  // nothing.
  core_->Thread.reset();
  // Taken out first: a dying callback may own a socket, which then looks for itself in the map.
  const auto requests = std::exchange(core_->Requests, {});
  const auto sockets = std::exchange(core_->Sockets, {});
}

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  const auto id = ++core_->LastId;
  core_->Requests.emplace(id, std::move(onDone));
  core_->Thread->Send(id, std::move(request));
}

std::unique_ptr<WebSocket> HttpClient::OpenWebSocket(WebSocketRequest request) {
  const auto id = ++core_->LastId;
  // Must come before the move below, which empties the request. No event can be missed, as they
  // are delivered in Poll.
  core_->Thread->OpenSocket(id, request);
  core_->Sockets.emplace(id, std::make_shared<WebSocketRequest>(std::move(request)));
  return std::make_unique<Core::Socket>(core_, id);
}

void HttpClient::Poll() {
  // This copy keeps the maps alive when a callback destroys the client. The events left over then
  // find no callback.
  const auto core = core_;
  for (const auto& event : core->Thread->TakeEvents()) core->Deliver(event);
}

std::uint64_t HttpClient::Connections() const {
  return core_->Connections;
}

}  // namespace Crownspire::Services
