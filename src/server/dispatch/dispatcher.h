#pragma once

#include <functional>
#include <memory>
#include <shared_mutex>

#include "server/accounts/sessions.h"
#include "server/core/routes.h"
#include "server/dispatch/housekeeping.h"
#include "server/dispatch/player_socket.h"
#include "server/dispatch/sign_in_guard.h"
#include "server/dispatch/workers.h"
#include "server/server_options.h"
#include "server/transport/transport.h"

namespace Crownspire::Server {

/// Runs work on the transport's first thread, where the sockets are.
using Poster = std::function<void(std::function<void()>)>;

/// The server without its network: checks who is asking, and hands each request to the workers of its lane. Requests
/// come from several threads at once; sockets and what is posted are on the first.
class Dispatcher final : public RequestHandler {
 public:
  /// Opens the data, creating it on the first start.
  Dispatcher(const ServerOptions& options, const Poster& post);

  const std::string& ServerKey() const { return env_.Secrets.ServerKey(); }
  /// Finishes the requests that have been accepted and refuses later ones.
  void Stop();

  void OnRequest(Request request, Responder respond) override;
  std::variant<std::unique_ptr<SocketHandler>, Response> OnUpgrade(const Request& request) override;
  Response OnUnreadable(bool tooLarge) override;

  /// Throws a `Refusal` instead of responding when the frame can't be carried out.
  void OnFrame(const Protocol::TokenClaims& session, const Protocol::Frame& frame, Responder respond);

 private:
  /// The replies that need no database.
  std::optional<Response> AnswerAtOnce(const Request& request) const;
  /// Takes the body.
  Job MakeJob(Request& request) const;
  Protocol::TokenClaims VerifySession(const Request& request) const;
  /// Submits a sign-in unless its name or its address must wait, once no other try of its name is under way.
  void SubmitSignIn(Job job, const Request& request);
  void Submit(Job job);
  void Deliver(const Push& push);
  void NoteSessionEnds(const std::vector<std::string>& userIds, std::int64_t endedAt);
  bool HasEnded(const Protocol::TokenClaims& session) const;

  Poster post_;
  SocketsByUser openSockets_;
  Routes routes_;
  std::unique_ptr<Database> database_;
  Environment env_;
  /// Every server hears of every end, so a token is refused on all of them at once.
  SessionEnds sessionEnds_;
  std::size_t forgetEndsAt_ = 0;
  mutable std::shared_mutex endsMutex_;
  SignInGuard signIns_;
  const Route* signInRoute_;
  Workers writers_;
  Workers readers_;
  Workers slowWorkers_;
  Housekeeping housekeeping_;
};

}  // namespace Crownspire::Server
