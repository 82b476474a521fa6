/*
 * Turns backend operations into HTTP POSTs, or a WebSocket for ConnectSocket, and returns promises
 * for their results. Operations without a session go through CallWithKey and carry the server key;
 * the others carry the session's token. Both kinds meet in Post, which sends the request and
 * settles the promise with the body or a BackendError.
 */
#include "services/backend/backend_client.h"

#include "base/text.h"
#include "protocol/accounts.h"

namespace Crownspire::Services {
namespace {

Session ToSession(const Protocol::TokenReply& reply) {
  const auto session = Session::Restore(reply.Token);
  // A token that can't be restored is an error, so the optional is never dereferenced while empty.
  if (!session) throw BackendError("The server's reply holds no session");
  return *session;
}

}  // namespace

// The return type is deduced, so this definition has to stand above the first call to it.
template <class Request>
auto BackendClient::CallWithKey(const Request& request) {
  const std::string authorization = std::string(Protocol::KeyPrefix) + options_.ServerKey;
  return Typed<Request>(Post(Protocol::PathOf<Request>(), authorization, Protocol::Encode(request)));
}

// The HTTP client is built from the member, as the parameter has been moved from by then. This
// relies on options_ being declared before http_.
BackendClient::BackendClient(BackendOptions options) : options_(std::move(options)), http_(options_.AuthoritiesFile) {
  // Paths are appended to the URL as they are, so "host/" and "host" must come to the same. Just
  // one slash is removed.
  if (options_.Url.ends_with('/')) options_.Url.pop_back();
}

Promise<Session> BackendClient::AuthenticateDevice(const std::string& deviceId) {
  return CallWithKey(Protocol::LoginWithDevice{deviceId}).Then(ToSession);
}

Promise<Session> BackendClient::AuthenticateCustom(const std::string& customId) {
  return CallWithKey(Protocol::LoginWithCustomId{customId}).Then(ToSession);
}

Promise<Session> BackendClient::AuthenticateIdentity(const std::string& identityToken) {
  return CallWithKey(Protocol::LoginWithIdentity{identityToken}).Then(ToSession);
}

Promise<std::string> BackendClient::Rpc(const Session& session, const std::string& id, const std::string& payload) {
  // The id becomes part of the path and is therefore escaped, while the payload is sent as the
  // body unchanged and the reply isn't decoded.
  return Post(std::string(Protocol::ProcedurePath) + Strings::UrlEscape(id), Bearer(session), payload);
}

Promise<std::shared_ptr<RealtimeSocket>> BackendClient::ConnectSocket(const Session& session) {
  return RealtimeSocket::Connect(http_, {.Url = options_.Url + std::string(Protocol::SocketPath),
                                         .Headers = {{"Authorization", Bearer(session)}},
                                         .Timeout = options_.Timeout});
}

Promise<Protocol::IdentitySession> BackendClient::SignIn(const std::string& name, const std::string& passphrase) {
  return CallWithKey(Protocol::SignIn{name, passphrase});
}

Promise<Protocol::IdentityProfile> BackendClient::GetIdentityProfile(const std::string& identityToken) {
  return CallWithKey(Protocol::GetIdentityProfile{identityToken});
}

Promise<std::string> BackendClient::GetIdentityAvatar(const std::string& identityId) {
  // This reply is a record, so the avatar is taken out of it; the picture below already arrives as
  // plain text.
  return CallWithKey(Protocol::GetIdentityAvatar{identityId}).Then([](const Protocol::IdentityAvatar& reply) {
    return reply.Avatar;
  });
}

Promise<std::string> BackendClient::GetIdentityPicture(const std::string& identityId) {
  return CallWithKey(Protocol::GetIdentityPicture{identityId});
}

std::string BackendClient::Bearer(const Session& session) {
  return std::string(Protocol::BearerPrefix) + session.Token();
}

Promise<std::string> BackendClient::Post(const std::string& path, const std::string& authorization, std::string body) {
  const Promise<std::string> promise;
  HttpRequest request{.Method = "POST",
                      .Url = options_.Url + path,
                      .Headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}},
                      .Body = std::move(body),
                      .Timeout = options_.Timeout};
  // The callback's copy of the promise shares its state with the returned one, so settling it here
  // reaches the caller.
  http_.Send(std::move(request), [promise](const HttpResponse& response) {
    if (response.Succeeded()) {
      promise.Resolve(response.Body);
    } else {
      promise.Reject(BackendError::From(response));
    }
  });
  return promise;
}

}  // namespace Crownspire::Services
