#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/promise.h"
#include "protocol/identity.h"
#include "protocol/procedures.h"
#include "services/backend/backend_error.h"
#include "services/backend/realtime_socket.h"
#include "services/backend/session.h"
#include "services/backend/typed_reply.h"
#include "services/http/http_client.h"

namespace Crownspire::Services {

struct BackendOptions {
  /// Such as "http://127.0.0.1:7350".
  std::string Url;
  std::string ServerKey;
  /// Real time. It is longer than the game waits, because a late reply still counts for something.
  std::chrono::milliseconds Timeout{30'000};
  /// A PEM file of the authorities to trust in place of the system's.
  std::string AuthoritiesFile;
};

/// The client library of the game server. An operation is one of the request records in protocol/:
///
///     client.Call(session, Protocol::JoinGroup{.GroupId = id}).Then([] { ... });
///     client.Call(session, Protocol::GetAccount{}).Then([](const Protocol::User& me) { ... });
///
/// Promises are settled in `Poll` and fail with `BackendError`. Those pending when the client dies never settle.
class BackendClient {
 public:
  explicit BackendClient(BackendOptions options);

  /// Call it once a frame.
  void Poll() { http_.Poll(); }
  /// Grows each time the server takes a connection, so a request that timed out can tell a slow server from none.
  std::uint64_t Connections() const { return http_.Connections(); }

  /// A login creates the account when there is none.
  Promise<Session> AuthenticateDevice(const std::string& deviceId);
  Promise<Session> AuthenticateCustom(const std::string& customId);
  Promise<Session> AuthenticateIdentity(const std::string& identityToken);

  /// Resolves with the request's `Reply`: with nothing when that is `Empty`, with the plain text when it has none.
  template <class Request>
  auto Call(const Session& session, const Request& request) {
    return Typed<Request>(Post(Protocol::PathOf<Request>(), Bearer(session), Protocol::Encode(request)));
  }

  /// Calls a remote procedure with a text and resolves with the text of its reply.
  Promise<std::string> Rpc(const Session& session, const std::string& id, const std::string& payload);

  /// Resolves once the socket is open.
  Promise<std::shared_ptr<RealtimeSocket>> ConnectSocket(const Session& session);

  /// The identity service, which needs no session.
  Promise<Protocol::IdentitySession> SignIn(const std::string& name, const std::string& passphrase);
  Promise<Protocol::IdentityProfile> GetIdentityProfile(const std::string& identityToken);
  /// Resolves with the bytes of a PNG.
  /// Empty when the identity's account has chosen none.
  Promise<std::string> GetIdentityAvatar(const std::string& identityId);
  Promise<std::string> GetIdentityPicture(const std::string& identityId);

 private:
  template <class Request>
  auto CallWithKey(const Request& request);

  static std::string Bearer(const Session& session);
  Promise<std::string> Post(const std::string& path, const std::string& authorization, std::string body);

  BackendOptions options_;
  HttpClient http_;
};

}  // namespace Crownspire::Services
