#include "server/dispatch/dispatcher.h"

#include <fmt/core.h>

#include <future>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "protocol/identity.h"
#include "protocol/limits.h"
#include "protocol/storage.h"
#include "server/accounts/accounts.h"
#include "server/accounts/identity_service.h"
#include "server/accounts/logins.h"
#include "server/accounts/sessions.h"
#include "server/clans/challenge.h"
#include "server/clans/chat.h"
#include "server/clans/clan_directory.h"
#include "server/clans/membership.h"
#include "server/core/unicode_text.h"
#include "server/database/schema.h"
#include "server/dispatch/error_response.h"
#include "server/dispatch/refusal_words.h"
#include "server/leaderboards/leaderboards.h"
#include "server/leaderboards/ranking.h"
#include "server/storage/saves.h"

namespace Crownspire::Server {
namespace {

constexpr const char* TooLargeMessage = "The request is too large";
constexpr const char* SessionEndedMessage = "The session has ended; log in again";
// Ends older than a session's life are dropped once there are this many, or twice as many as the last time.
constexpr std::size_t SessionEndsKept = 10'000;

Routes AllRoutes() {
  Routes routes;
  AddLoginRoutes(routes);
  AddAccountRoutes(routes);
  AddIdentityRoutes(routes);
  AddSaveRoutes(routes);
  AddLeaderboardRoutes(routes);
  AddClanDirectoryRoutes(routes);
  AddMembershipRoutes(routes);
  AddChallengeRoutes(routes);
  AddChatRoutes(routes);
  return routes;
}

std::unique_ptr<Database> OpenDatabase(const ServerOptions& options, EventListener listener, ResumeListener resumed) {
  Files::CreateFolder(options.DataFolder);
  if (!options.DatabaseUrl.empty()) return OpenPostgres(options.DatabaseUrl, std::move(listener), std::move(resumed));
  const std::string file = options.DataFolder + "/" + SqliteFileName;
  if (options.OnDamagedData) {
    if (const auto aside = SetAsideIfDamaged(file)) options.OnDamagedData(*aside);
  }
  return OpenSqlite(file, std::move(listener));
}

/// Why a database that refuses the writes that a server must make as it starts keeps it from starting, and what to do.
std::string StartRefused(const DatabaseError& error, Dialect dialect) {
  const auto [cause, remedy] = WordsFor(error.Why(), dialect);
  return fmt::format(
      "The server can't start: the database refuses the writes that it needs as it starts: {}. {}, then start the "
      "server again. ({})",
      cause, remedy, error.what());
}

Environment LoadEnvironment(const ServerOptions& options, Database& database) {
  try {
    // Each of these reads first and writes only what is owed, so that a server on an up-to-date database starts
    // without a write, and says from its first health check that the database refuses them.
    const auto db = database.Connect(Access::Write);
    MigrateSchema(*db);
    UpdateNameKeys(*db);
    return {.Secrets = Keys(*db),
            .Clans = ClanRules::Load(Files::AssetFolder() + "/gamedata/ClanSettings.json"),
            .IdentityService = options.IdentityService,
            .Clock = options.Clock};
  } catch (const DatabaseError& error) {
    if (!error.IsDiskFailure()) throw;
    throw DatabaseError(StartRefused(error, options.DatabaseUrl.empty() ? Dialect::Sqlite : Dialect::Postgres),
                        error.Why());
  }
}

/// A write that leaves nothing behind, yet goes to the disk as any other does.
void ProbeWrite(Connection& db) {
  db.Execute("INSERT INTO migrations (number) VALUES (-1)");
  db.Execute("DELETE FROM migrations WHERE number = -1");
}

std::string_view CredentialAfter(std::string_view prefix, const Request& request) {
  Require(request.Authorization.starts_with(prefix), ErrorCode::Unauthenticated, "The request carries no credentials");
  return std::string_view(request.Authorization).substr(prefix.size());
}

}  // namespace

Dispatcher::Dispatcher(const ServerOptions& options, const Poster& post)
    : post_(post),
      routes_(AllRoutes()),
      database_(OpenDatabase(
          options,
          [this, post](std::string event) {
            post([this, event = std::move(event)] { Deliver(Protocol::Decode<Push>(event)); });
          },
          // Ends of sessions that were published while the listener was away are read from their table, and their
          // sockets closed. Posted, because this runs on the database's own thread, which may outlive what it would
          // change.
          [this, post, clock = options.Clock] {
            SessionEnds ends = RecentSessionEnds(*database_->Connect(Access::Read), clock());
            post([this, ends = std::move(ends)] {
              std::vector<std::string> userIds;
              for (const auto& [userId, endedAt] : ends) {
                NoteSessionEnds({userId}, endedAt);
                userIds.push_back(userId);
              }
              // What each end told its sockets went with its event; they hear a plain end.
              EndSockets(userIds, std::make_shared<const std::string>(SessionEndedFrame("{}", env_.Clock())));
            });
          })),
      env_(LoadEnvironment(options, *database_)),
      sessionEnds_(RecentSessionEnds(*database_->Connect(Access::Read), env_.Clock())),
      signIns_(options.SignIns),
      signInRoute_(routes_.FindPath(Protocol::PathOf<Protocol::SignIn>())),
      writers_(
          Lane::Write, *database_, env_, nullptr, [this](const std::vector<Push>& ends) { EndStored(ends); },
          Ranking::SettleAll, &health_),
      readers_(Lane::Read, *database_, env_, &writers_, {}, {}, &health_),
      slowWorkers_(Lane::Slow, *database_, env_, &writers_, {}, {}, &health_),
      housekeeping_(*database_, options, [this](const auto& task) { writers_.RunAndWait(task); }) {
  // A server that starts on a database that refuses writes says so from its first health check on.
  std::promise<void> probed;
  writers_.Submit({.Respond = [&probed](const Response&) { probed.set_value(); }, .Task = ProbeWrite, .Probe = true});
  probed.get_future().wait();
}

void Dispatcher::Stop() {
  housekeeping_.Stop();
  // Reads and slow work hand writes on, so the writers stop last.
  for (Workers* workers : {&slowWorkers_, &readers_, &writers_}) workers->Stop();
}

void Dispatcher::OnRequest(Request request, Responder respond) {
  if (request.Method == "GET" && request.Path == "/healthcheck") return respond(Health());
  std::optional<Response> response;
  Job job;
  try {
    response = AnswerAtOnce(request);
    if (!response) job = MakeJob(request);
  } catch (const std::exception&) {
    response = ResponseToCurrentException();
  }
  if (response) return respond(std::move(*response));
  job.Respond = std::move(respond);
  if (job.Target == signInRoute_) return SubmitSignIn(std::move(job), request);
  Submit(std::move(job));
}

void Dispatcher::SubmitSignIn(Job job, const Request& request) {
  std::string name, key;
  bool mayWait = true;
  try {
    const auto signIn = Protocol::Decode<Protocol::SignIn>(job.Body);
    // A try that is refused without any hashing is refused before it takes its name's turn, or a stream of them would
    // keep the name busy without a single wrong passphrase.
    CheckSignIn(env_, signIn);
    name = signIn.Name;
    // Throws for text that isn't UTF-8, which the workers refuse below.
    key = NameKey(name);
    // A name spelt with a fault, such as "ann" with an invisible sign, shares the key of the name without it, and is
    // refused without hashing unless a name from before the rules is spelt so, which only the database knows. It may
    // take a free turn, but holds no place that the name's own tries could wait in.
    mayWait = !NameFault(Strings::Trim(signIn.Name));
  } catch (const Refusal&) {
    return job.Respond(ResponseToCurrentException());
  } catch (const std::exception&) {
    // The workers refuse it, as they refuse any request that they can't read.
    return Submit(std::move(job));
  }
  // Wrong tries count against the account that the name reaches, so that two old names which share a key neither lock
  // each other out nor free each other's count. While the database can't say, they count by the key.
  // A name from before the rules, spelt as its account spells it, waits like any other: only the database can say so.
  const auto pending = std::make_shared<Job>(std::move(job));
  const auto count = std::make_shared<SignInCount>(SignInCount{"key " + key});
  readers_.Submit(
      {.Respond = [this, pending, count, address = request.ClientAddress, mayWait](
                      const Response&) { AdmitSignIn(pending, count->Tally, address, mayWait || count->Spelled); },
       .Task = [name, count](Connection& db) { *count = SignInTally(db, name); }});
}

void Dispatcher::AdmitSignIn(const std::shared_ptr<Job>& pending, const std::string& tally, const std::string& address,
                             bool mayWait) {
  const auto turn = [this, pending, tally, address](int wait) {
    if (wait > 0) return pending->Respond(TooManyTriesResponse(wait));
    pending->Respond = [this, tally, address, respond = std::move(pending->Respond)](Response response) {
      using enum SignInGuard::Outcome;
      const auto outcome = response.Status == 200 ? Right : response.Status == 401 ? Wrong : Neither;
      signIns_.Finish(tally, address, outcome, env_.Clock());
      respond(std::move(response));
    };
    Submit(std::move(*pending));
  };
  if (!signIns_.Admit(tally, address, env_.Clock(), turn, mayWait)) {
    pending->Respond(NameBusyResponse());
  }
}

std::variant<std::unique_ptr<SocketHandler>, Response> Dispatcher::OnUpgrade(const Request& request) {
  try {
    Require(request.Path == Protocol::SocketPath, ErrorCode::NotFound, "There is no socket at this path");
    return std::make_unique<PlayerSocket>(*this, openSockets_, VerifySession(request));
  } catch (const std::exception&) {
    return ResponseToCurrentException();
  }
}

Response Dispatcher::OnUnreadable(bool tooLarge) {
  return tooLarge ? ErrorResponse(ErrorCode::TooLarge, TooLargeMessage)
                  : ErrorResponse(ErrorCode::BadRequest, "The request is not valid HTTP");
}

void Dispatcher::OnFrame(const Protocol::TokenClaims& session, const Protocol::Frame& frame, Responder respond) {
  Require(!session.HasExpired(env_.Clock()), ErrorCode::Unauthenticated, "The token has expired");
  Require(!HasEnded(session), ErrorCode::Unauthenticated, SessionEndedMessage);
  const Route* route = routes_.FindFrameType(frame.Type);
  Require(route != nullptr, ErrorCode::NotFound, "There is no such type of frame");
  // The socket that asked is answered on its own thread.
  Submit({route, session.Subject, frame.Body, [post = post_, respond = std::move(respond)](Response response) {
            post([respond, response = std::move(response)]() mutable { respond(std::move(response)); });
          }});
}

Response Dispatcher::Health() {
  const auto trouble = health_.Trouble();
  if (!trouble) return {.Body = "{}"};
  // Whoever watches the health may be what keeps the writes away, so the answer must not wait for one to come.
  if (health_.TakeProbe()) {
    writers_.Submit({.Respond = [this](const Response&) { health_.ProbeEnded(); }, .Task = ProbeWrite, .Probe = true});
  }
  return ErrorResponse(ErrorCode::Unavailable, *trouble);
}

std::optional<Response> Dispatcher::AnswerAtOnce(const Request& request) const {
  static const std::string getTimePath = Protocol::PathOf<Protocol::GetTime>();
  if (request.Method != "POST" || request.Path != getTimePath) return std::nullopt;
  VerifySession(request);
  Require(request.Body == "{}", ErrorCode::BadRequest, "The payload must be {}");
  return Response{.Body = std::to_string(ToMilliseconds(env_.Clock()) / 1000), .ContentType = TextContent};
}

Job Dispatcher::MakeJob(Request& request) const {
  const Route* route = request.Method == "POST" ? routes_.FindPath(request.Path) : nullptr;
  Require(route != nullptr, ErrorCode::NotFound, "There is no such operation");
  Require(request.Body.size() <= Protocol::MaxFrameBytes || request.Path == Protocol::WriteStorage::Path,
          ErrorCode::TooLarge, TooLargeMessage);
  Job job{.Target = route, .Body = std::move(request.Body)};
  if (route->Needs == Credential::Session) {
    job.UserId = VerifySession(request).Subject;
  } else {
    Require(Digest::SecretsEqual(CredentialAfter(Protocol::KeyPrefix, request), ServerKey()),
            ErrorCode::Unauthenticated, "The server key is wrong");
  }
  return job;
}

Protocol::TokenClaims Dispatcher::VerifySession(const Request& request) const {
  auto session =
      env_.Secrets.VerifyToken(TokenKind::Session, CredentialAfter(Protocol::BearerPrefix, request), env_.Clock());
  Require(!HasEnded(session), ErrorCode::Unauthenticated, SessionEndedMessage);
  return session;
}

void Dispatcher::Submit(Job job) {
  const Lane lane = job.Target->Workers;
  Workers& workers = lane == Lane::Write ? writers_ : lane == Lane::Read ? readers_ : slowWorkers_;
  workers.Submit(std::move(job));
}

void Dispatcher::EndStored(const std::vector<Push>& ends) {
  for (const Push& end : ends) NoteSessionEnds(end.UserIds, end.EndsSessionsAt);
  // This server closes the sockets itself before it replies: its listener, which would hear the ends too, may be
  // away, and then only a later reading of the ends would close them. Work posted to a stopped transport is kept until
  // the transport is destroyed, and only then does the promise break: so the dispatcher, whose writers may wait here,
  // must stop before the transport goes.
  auto told = std::make_shared<std::promise<void>>();
  const auto closed = told->get_future();
  post_([this, ends, told = std::move(told)] {
    for (const Push& end : ends) Deliver(end);
    told->set_value();
  });
  closed.wait();
}

std::vector<PlayerSocket*> Dispatcher::SocketsOf(const std::vector<std::string>& userIds) const {
  std::vector<PlayerSocket*> sockets;
  for (const std::string& userId : userIds) {
    const auto [first, last] = openSockets_.equal_range(userId);
    for (auto entry = first; entry != last; ++entry) sockets.push_back(entry->second);
  }
  return sockets;
}

void Dispatcher::Deliver(const Push& push) {
  const auto frame = std::make_shared<const std::string>(push.Frame);
  if (push.EndsSessionsAt != 0) {
    NoteSessionEnds(push.UserIds, push.EndsSessionsAt);
    return EndSockets(push.UserIds, frame);
  }
  const DateTime now = env_.Clock();
  for (PlayerSocket* socket : SocketsOf(push.UserIds)) socket->Hear(push.ChannelId, frame, now);
}

void Dispatcher::EndSockets(const std::vector<std::string>& userIds, const std::shared_ptr<const std::string>& notice) {
  // Only the sockets of ended sessions hear of it: one opened since belongs to a good session.
  for (PlayerSocket* socket : SocketsOf(userIds)) {
    if (HasEnded(socket->Session())) socket->End(notice);
  }
}

bool Dispatcher::HasEnded(const Protocol::TokenClaims& session) const {
  const std::shared_lock lock(endsMutex_);
  return Server::HasEnded(sessionEnds_, session);
}

void Dispatcher::NoteSessionEnds(const std::vector<std::string>& userIds, std::int64_t endedAt) {
  const std::lock_guard lock(endsMutex_);
  if (sessionEnds_.size() >= forgetEndsAt_) {
    ForgetOldEnds(sessionEnds_, env_.Clock());
    forgetEndsAt_ = std::max(SessionEndsKept, 2 * sessionEnds_.size());
  }
  for (const std::string& userId : userIds) {
    std::int64_t& kept = sessionEnds_[userId];
    kept = std::max(kept, endedAt);
  }
}

}  // namespace Crownspire::Server
