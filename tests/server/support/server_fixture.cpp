/*
 * Gives each test a server of its own on SQLite or PostgreSQL, with a clock that the test sets,
 * and clients to call it. Nothing reaches a client unless it is polled, so waiting goes through
 * PollUntil, which polls every client made so far. Tests can also open the server's database
 * directly, and listen on sockets whose messages are kept in an Ear. The remaining helpers sign
 * players in, build requests and found clans.
 */
#include "server/support/server_fixture.h"

#include <thread>

#include "protocol/chat.h"
#include "server/core/call.h"

namespace Crownspire::Testing {

using namespace std::chrono_literals;

ServerTest::ServerTest() {
  // Set before the server starts, because its clock reads this value on every call.
  SetTime("2026-03-11T12:00:00Z");  // A Wednesday.
  // Several network threads, as a shared server has, so that connections and sockets land on each.
  options_ = {.DataFolder = folder_.Path(),
              .IdentityService = true,
              .Clock = [this] { return now_.load(); },
              .NetworkThreads = 3};
  // On SQLite no cluster is made and the URL stays unset; `postgres_` being empty is how the other
  // methods tell the two apart.
  if (GetParam() == Storage::Postgres) options_.DatabaseUrl = postgres_.emplace().Url();
  Restart();
}

BackendClient& ServerTest::ClientOf(const std::string& url, const std::string& serverKey) {
  // Earlier clients are kept, and PollUntil goes on polling them, so sockets opened through them
  // still notice what happens.
  return clients_.emplace_back(Services::BackendOptions{url, serverKey});
}

void ServerTest::Restart() {
  // emplace destroys the old server before it builds the new one, so the two never have the data
  // open together. The options stay the same, and with them the folder and the database.
  server_.emplace(options_);
  client_ = &ClientOf(server_->Url(), server_->ServerKey());
}

Server::Connection& ServerTest::Db() {
  // Opened on first use and then shared by later calls, until CloseDb.
  if (!connection_) {
    const auto ignore = [](const std::string&) {};
    database_ = postgres_ ? Server::OpenPostgres(postgres_->Url(), ignore)
                          : Server::OpenSqlite(folder_.Path() + "/" + Server::SqliteFileName, ignore);
    connection_ = database_->Connect(Server::Access::Write);
  }
  return *connection_;
}

void ServerTest::CloseDb() {
  // The connection goes before the database that it came from.
  connection_.reset();
  database_.reset();
}

void ServerTest::PollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is checked before the first poll, so one that already holds returns at once. An
  // exception after 60 seconds fails the test instead of hanging it.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    std::this_thread::sleep_for(200us);
    for (BackendClient& client : clients_) client.Poll();
  }
}

Session ServerTest::Login(const std::string& name) {
  return Await(client_->AuthenticateDevice("device-of-" + name));
}

Ear& ServerTest::Listen(const Session& session, BackendClient* through) {
  // The handlers below keep a reference to this element of `ears_`, so it must stay at its address
  // while more are added.
  Ear& ear = ears_.emplace_back();
  ear.Socket = Await((through != nullptr ? through : client_)->ConnectSocket(session));
  ear.Socket->OnChannelMessage = [&ear](const ChannelMessage& message) { ear.Messages.push_back(message); };
  ear.Socket->OnNotification = [&ear](const Notification& notice) { ear.Notifications.push_back(notice); };
  return ear;
}

// Returns once the ear has received the pushes of earlier writes, so that a test can also check
// that something was not sent. How the end is recognized depends on the database.
void ServerTest::Drain(const Session& session, Ear& ear) {
  if (!postgres_) {
    // A server on SQLite hands out the pushes of a write before its reply, and a socket sends in order.
    StatusOf(ear.Socket->Call(JoinChat{"the end of what was sent"}));
    return;
  }
  // Every server hears the database's events in order, so one of our own marks the end.
  const auto heard = ear.Notifications.size();
  // The mark takes the same way as real pushes, through the database to the player's socket, and
  // stays in the ear's notifications afterwards.
  const Frame mark{.Type = std::string(NotificationFrame), .Body = Encode(Notification{.Subject = "mark"})};
  Db().Transaction(Server::Access::Write,
                   [&] { Db().Publish(Encode(Server::Push{.UserIds = {session.UserId()}, .Frame = Encode(mark)})); });
  PollUntil([&] { return ear.Notifications.size() > heard; });
}

WriteRecord ServerTest::Score(std::string_view board, std::int64_t score, const std::string& location) {
  return {
      .BoardId = std::string(board), .Score = score, .Metadata = Encode(RecordMetadata{"Ann", "Cat", "1", location})};
}

WriteChatMessage ServerTest::Chat(const std::string& clanId, const std::string& text) {
  return {clanId, Encode(ChatMessagePayload{text, "Ann", "Cat", "DE"})};
}

std::string ServerTest::Found(const std::vector<Session>& players) {
  const std::string id = Do(players.front(), CreateGroup{"Masons", "Stone on stone"}).Id;
  for (std::size_t index = 1; index < players.size(); ++index) {
    // Time moves on before each join, so that the members don't all join at the same moment. A
    // clan of three moves the clock twice.
    Advance(1);
    Do(players[index], JoinGroup{id});
  }
  return id;
}

// GoogleTest finds this by its name and the argument's namespace, and uses it to show the
// parameter of a test.
void PrintTo(Storage storage, std::ostream* out) {
  *out << (storage == Storage::Sqlite ? "SQLite" : "PostgreSQL");
}

}  // namespace Crownspire::Testing
