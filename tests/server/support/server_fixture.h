#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <list>
#include <optional>
#include <variant>

#include "base/files.h"
#include "base/support/settled.h"
#include "protocol/accounts.h"
#include "protocol/board_ids.h"
#include "protocol/clans.h"
#include "protocol/groups.h"
#include "protocol/leaderboards.h"
#include "server/database/database.h"
#include "server/game_server.h"
#include "server/support/postgres_cluster.h"
#include "services/backend/backend_client.h"

namespace Crownspire::Testing {

using namespace Protocol;
using Services::BackendClient;
using Services::Session;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Ok = 200;

enum class Storage { Sqlite, Postgres };

/// An open socket with everything that it has heard.
struct Ear {
  std::shared_ptr<Services::RealtimeSocket> Socket;
  std::vector<ChannelMessage> Messages;
  std::vector<Notification> Notifications;
};

/// A server on either database, with a clock that the test sets, reached through the client library.
class ServerTest : public testing::TestWithParam<Storage> {
 protected:
  ServerTest();

  BackendClient& ClientOf(const std::string& url, const std::string& serverKey);
  /// Starts the server, or starts it again on the same data.
  void Restart();
  void SetTime(const char* utc) { now_ = DateTime::Parse(utc).value(); }
  void Advance(double seconds) { now_ = now_.load().AddSeconds(seconds); }
  Server::Connection& Db();
  /// Closes the test's own connection, so that the server alone has the database open.
  void CloseDb();

  void PollUntil(const std::function<bool()>& done);

  /// The promise's value. A failure is thrown.
  template <class T>
  T Await(const Promise<T>& promise) {
    PollUntil([&] { return !promise.IsPending(); });
    return SettledValue(promise);
  }

  /// `Ok`, or the status of the refusal.
  template <class T>
  int StatusOf(const Promise<T>& promise) {
    try {
      Await(promise);
      return Ok;
    } catch (const Services::BackendError& error) {
      return error.Status();
    }
  }

  template <class Request>
  auto Do(const Session& session, const Request& request) {
    return Await(client_->Call(session, request));
  }

  template <class Request>
  int Try(const Session& session, const Request& request) {
    return StatusOf(client_->Call(session, request));
  }

  Session Login(const std::string& name);
  Ear& Listen(const Session& session, BackendClient* through = nullptr);
  /// Waits until everything that was sent to the ear before now has arrived.
  void Drain(const Session& session, Ear& ear);

  static WriteRecord Score(std::string_view board, std::int64_t score, const std::string& location = "DE");
  static WriteChatMessage Chat(const std::string& clanId, const std::string& text);
  /// Founds a clan of these players, owned by the first, and gives its id.
  std::string Found(const std::vector<Session>& players);

  Files::TemporaryFolder folder_;
  std::optional<PostgresCluster> postgres_;
  std::atomic<DateTime> now_;
  Server::ServerOptions options_;
  std::optional<Server::GameServer> server_;
  BackendClient* client_ = nullptr;

 private:
  std::list<BackendClient> clients_;
  std::list<Ear> ears_;
  std::unique_ptr<Server::Database> database_;
  std::unique_ptr<Server::Connection> connection_;
};

void PrintTo(Storage storage, std::ostream* out);

}  // namespace Crownspire::Testing

/// Declares a suite whose tests run on both databases.
#define SERVER_SUITE(Name)           \
  class Name : public ServerTest {}; \
  ON_BOTH_DATABASES(Name)
#define ON_BOTH_DATABASES(Name) INSTANTIATE_TEST_SUITE_P(, Name, testing::Values(Storage::Sqlite, Storage::Postgres))
