#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Crownspire::Server {

struct Request {
  std::string Method;
  std::string Path;
  std::string Authorization;
  std::string Body;
  /// The address of the connection's other end, such as "127.0.0.1".
  std::string ClientAddress;
};

struct Response {
  int Status = 200;
  std::string Body;
  const char* ContentType = "application/json";
  /// Seconds; sent as Retry-After when nonzero.
  int RetryAfter = 0;
};

/// May be called from any thread, once.
using Responder = std::function<void(Response)>;

/// The sending side of an open WebSocket.
class Peer {
 public:
  virtual ~Peer() = default;
  /// Closes the socket instead when too much is already waiting to be read.
  virtual void Send(std::shared_ptr<const std::string> message) = 0;
  virtual void Close() = 0;
  /// Sends what is waiting, then closes the socket with a close frame. Later messages are dropped.
  virtual void Finish() = 0;
};

/// The receiving side of one WebSocket.
class SocketHandler {
 public:
  virtual ~SocketHandler() = default;
  /// The peer may be used until OnClose.
  virtual void OnOpen(Peer& peer) = 0;
  /// The next message is not read until this one has been answered.
  virtual void OnMessage(std::string message, std::function<void(std::string)> reply) = 0;
  virtual void OnClose() = 0;
};

/// What the transport serves.
class RequestHandler {
 public:
  virtual ~RequestHandler() = default;
  virtual void OnRequest(Request request, Responder respond) = 0;
  /// Accepts a WebSocket by giving its handler, or refuses it with a response.
  virtual std::variant<std::unique_ptr<SocketHandler>, Response> OnUpgrade(const Request& request) = 0;
  /// The reply to bytes that are no request, or a request that is too large.
  virtual Response OnUnreadable(bool tooLarge) = 0;
};

/// HTTP and WebSocket. Each HTTP connection is served on one of the transport's threads, where the handler hears its
/// requests, so several threads read and answer side by side. WebSockets, their handlers and their peers, upgrades and
/// the work posted all run on the first thread.
class Transport {
 public:
  /// Binds the address or throws. A connection that needs longer than stallLimit for a request is closed.
  Transport(const std::string& host, std::uint16_t port, std::chrono::milliseconds stallLimit, int threads = 1);
  ~Transport();

  std::uint16_t Port() const;
  void Start(RequestHandler& handler);
  /// Runs the work on the transport's first thread. May be called from any thread.
  void Post(std::function<void()> work);
  /// Finishes what has been posted and ends the thread.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace Crownspire::Server
