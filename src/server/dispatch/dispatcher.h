#pragma once

#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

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
  /// Whether this server knows that the session has ended, from its own writes or from the other servers'. Needs no
  /// database.
  bool HasEnded(const Protocol::TokenClaims& session) const;

 private:
  /// 200 while the database takes writes, else 503 with the reason, as while it can't be reached; meanwhile it tries
  /// a write now and then.
  Response Health();
  /// The replies that need no database.
  std::optional<Response> AnswerAtOnce(const Request& request) const;
  /// Takes the body.
  Job MakeJob(Request& request) const;
  Protocol::TokenClaims VerifySession(const Request& request) const;
  /// Submits a sign-in unless its name or its address must wait, once no other try of its name is under way.
  void SubmitSignIn(Job job, const Request& request);
  /// Once it is known whose tries the sign-in counts among. On a reader's thread.
  void AdmitSignIn(const std::shared_ptr<Job>& pending, const std::string& tally, const std::string& address,
                   bool mayWait);
  void Submit(Job job);
  /// Refuses the sessions that a writer has just ended and closes their sockets, and returns once they are closed.
  /// On a writer's thread.
  void EndStored(const std::vector<Push>& ends);
  /// Listed before any is told, because a socket that closes takes itself out of the map.
  std::vector<PlayerSocket*> SocketsOf(const std::vector<std::string>& userIds) const;
  void Deliver(const Push& push);
  /// Tells the notice to the accounts' sockets whose sessions have ended, and closes them.
  void EndSockets(const std::vector<std::string>& userIds, const std::shared_ptr<const std::string>& notice);
  void NoteSessionEnds(const std::vector<std::string>& userIds, std::int64_t endedAt);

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
  /// Before the workers, which tell it of the writes.
  WriteHealth health_;
  Workers writers_;
  Workers readers_;
  Workers slowWorkers_;
  Housekeeping housekeeping_;
};

}  // namespace Crownspire::Server
