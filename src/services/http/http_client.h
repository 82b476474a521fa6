#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Crownspire::Services {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string Method = "GET";
  std::string Url;
  HttpHeaders Headers;
  std::string Body;
  /// Real time allowed for everything from the name lookup to the last byte of the reply.
  std::chrono::milliseconds Timeout{5000};
};

struct HttpResponse {
  /// Zero when no reply came; Error then says why. Redirections are not followed.
  int Status = 0;
  std::string Body;
  std::string Error;
  bool TimedOut = false;
  /// Whether the server had taken the connection: then a time-out means a slow server, not one out of reach.
  bool Connected = false;

  bool Succeeded() const { return Status >= 200 && Status < 300; }
};

struct WebSocketRequest {
  /// An http or https address.
  std::string Url;
  HttpHeaders Headers;
  /// Real time allowed for connecting, and later for each awaited reply.
  std::chrono::milliseconds Timeout{30000};
  /// Tells the replies to WebSocket::SendRequest from pushed messages. It runs on the network thread.
  std::function<bool(std::string_view message)> IsReply;

  /// Called once: with status 101 when the socket is open, otherwise with the refusal or the failure.
  std::function<void(const HttpResponse&)> OnConnect;
  std::function<void(const std::string& message)> OnMessage;
  /// Called when the peer or the network ends an open socket.
  std::function<void(const std::string& reason)> OnClosed;
};

/// One end of a WebSocket. Destroying it closes the connection, and none of its handlers is called afterwards.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  virtual void Send(std::string message) = 0;
  /// Sends a message that counts as a request under way until a reply comes.
  virtual void SendRequest(std::string message) = 0;
};

/// Speaks HTTP, HTTPS and WebSocket on a thread of its own. Every callback is called from Poll(), on the owner's
/// thread; those still outstanding when the client is destroyed are dropped.
class HttpClient {
 public:
  /// Certificates are verified against the system's authorities, or against those of the given PEM file.
  explicit HttpClient(std::string authoritiesFile = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
  [[nodiscard]] std::unique_ptr<WebSocket> OpenWebSocket(WebSocketRequest request);

  /// Delivers whatever has arrived. A callback may start requests, close sockets or destroy the client.
  void Poll();
  /// How many requests and sockets have had their connection taken by their server, as of the last `Poll`.
  std::uint64_t Connections() const;

 private:
  class Core;
  std::shared_ptr<Core> core_;
};

}  // namespace Crownspire::Services
