#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/online/client/nakama_client.h"
#include "game/online/client/nakama_exception.h"
#include "game/online/client/task_utils.h"
#include "game/online/client/timeout_clocks.h"
#include "services/backend/backend_client.h"

/// The state behind `NakamaClient` and the form that its operations share. Only this folder includes it.
namespace Crownspire::Cloud::Connection {

struct State {
  NakamaClient::NakamaConnectionData BetaServerData;
  NakamaClient::NakamaConnectionData ReleaseServerData;
  std::unique_ptr<Services::BackendClient> Client;
  /// The client talks to the game's own server.
  bool ServerOnThisDevice = false;
  std::optional<Services::Session> Session;
  /// The session that the game last asked the server to end, by the player's sign-out or by a cheat report. Its
  /// requests that were still under way are refused then, and that is no error.
  std::string EndedToken;
  /// How many cheat reports the game has sent. Each ends every session of the account, so the game logs in again after
  /// each, once, whether the report cut a login short or ended the session after it.
  int SessionEndingReports = 0;
  /// The reports up to which the game has logged in again, and that login.
  int ReportsLoggedInAgain = 0;
  Promise<> LoginAfterReport = Promise<>::Resolved();
  /// Logins that are setting their sessions up. One that a report cuts short starts over by itself.
  int SetUpsUnderWay = 0;
  /// The device's clock is so far ahead that it called the session expired as it was issued.
  bool ClockIsAhead = false;
  std::shared_ptr<Services::RealtimeSocket> Socket;
  std::optional<Protocol::Channel> GroupChannel;
  std::optional<Protocol::User> Self;
  /// When each notice of the game's own server's disk was last shown. The game sends what was refused again, the save
  /// every few seconds while its own disk fails too, and a player who has read the notice isn't told at each try.
  std::map<std::string, DateTime, std::less<>> DiskNoticeShown;
  /// Resolves when the latest storage write has ended, which may be long after its time-out.
  Promise<> LastWriteEnded = Promise<>::Resolved();
  Signal<const Protocol::Notification&> OnNotificationReceived;
  TimeoutClocks Timers;
};

State& Get();
/// These throw while there is none.
Services::BackendClient& Client();
const Services::Session& Session();
Services::RealtimeSocket& Socket();

/// Makes it the session's socket. The one before it is closed, and its chat channel forgotten.
void ReplaceSocket(std::shared_ptr<Services::RealtimeSocket> socket);
/// Resolves when the client is connected, logging in first when it is not.
Promise<> HandleConnection();
/// After a cheat report of the game has ended the session: logs in again at once, unless the game has done so for every
/// report, or a login is setting a session up, which starts over by itself. The answer is whether it logs in.
bool LogInAgainAfterReports();
void LogError(std::string_view action, const std::exception& error);

/// How many connections the server has taken so far.
std::uint64_t Connections();

/// Rejects the promise unless it settles in time.
template <class T>
Promise<T> HandleTimeout(const Promise<T>& promise) {
  const std::uint64_t before = Connections();
  Get().Timers.Start(NakamaClient::Timeout / 1000.0f,
                     [promise, before] { promise.Reject(TimeoutException(Connections() > before)); });
  return promise;
}

/// Starts a request. Its failure goes to `report` and rejects the result with a `NakamaException`.
template <class Start, class Report>
auto Reported(Start start, Report report) {
  const decltype(start()) result;
  TaskUtils::AsyncToCallbacks(
      start, [result](const auto&... value) { result.Resolve(value...); },
      [result, report](const std::exception& error) {
        report(error);
        result.Reject(NakamaException(error));
      });
  return result;
}

template <class Start>
auto Logged(std::string logName, Start start) {
  return Reported(start, [logName](const std::exception& error) { LogError(logName, error); });
}

/// A whole operation whose failure goes to `report`. Whatever `start` chains to its request also happens when the
/// reply is late.
template <class Start, class Report>
auto ReportedOperation(Start start, Report report) {
  return HandleConnection().Then([start, report] {
    // A request that was under way when the game had its session ended, by a sign-out or a cheat report, is refused
    // for that: the game's own doing.
    const std::string token = Get().Session ? Get().Session->Token() : "";
    return HandleTimeout(Reported(start, [report, token](const std::exception& error) {
      if (!token.empty() && token == Get().EndedToken && IsRefusal(error, Protocol::ErrorCode::Unauthenticated)) {
        return Log::Info("A request of the session that the game had ended was refused: {}", error.what());
      }
      report(error);
    }));
  });
}

template <class Start>
auto Operation(std::string logName, Start start) {
  return ReportedOperation(start, [logName](const std::exception& error) { LogError(logName, error); });
}

/// Sends a request of the protocol for the present session.
template <class Request>
auto Call(const Request& request) {
  return Client().Call(Session(), request);
}

/// An operation that is one request and nothing more.
template <class Request>
auto Send(std::string logName, Request request) {
  return Operation(std::move(logName), [request] { return Call(request); });
}

}  // namespace Crownspire::Cloud::Connection
