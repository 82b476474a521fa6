#pragma once

#include <cstdint>

#include "services/http/http_client.h"

namespace Crownspire::Services {

/// Something that happened on the network thread to the request or socket with this id.
struct NetworkEvent {
  /// `Connected` tells that the server has taken the connection, before anything else of that id.
  enum class Kinds { Connected, Response, Message, Closed };

  std::uint64_t Id = 0;
  Kinds Kind = Kinds::Response;
  /// A message is in Body, the reason of a close in Error.
  HttpResponse Result;
};

/// The network thread behind HttpClient. It deals in ids and plain data, so no callback of the game ever crosses over.
class Network {
 public:
  explicit Network(std::string authoritiesFile);
  ~Network();

  void Send(std::uint64_t id, HttpRequest request);
  /// The request's three handlers are not used here.
  void OpenSocket(std::uint64_t id, const WebSocketRequest& request);
  void Write(std::uint64_t id, std::string message, bool awaitsReply);
  void CloseSocket(std::uint64_t id);

  std::vector<NetworkEvent> TakeEvents();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Crownspire::Services
