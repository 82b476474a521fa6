/*
 * Checks that a player's socket shuts itself off when its session ended before the server started.
 * Two sessions of one user are written to a SQLite file, one issued before the recorded end and
 * one after it, and a dispatcher is then started on the same folder. Both sockets hear the same
 * two pushes. The ended one must answer with a single drop notice and close, while the later one
 * passes both pushes on.
 */
#include "server/dispatch/player_socket.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "protocol/socket.h"
#include "server/core/keys.h"
#include "server/database/schema.h"
#include "server/dispatch/dispatcher.h"

namespace Crownspire::Server {
namespace {

using testing::ElementsAre;

/// The sending side of a socket, keeping what the transport would have sent.
struct RecordingPeer final : Peer {
  std::vector<std::string> Sent;
  bool Closed = false;

  void Send(std::shared_ptr<const std::string> message) override {
    // Whatever comes after a close is dropped, so Sent holds just what went out before it.
    if (!Closed) Sent.push_back(*message);
  }
  void Close() override { Closed = true; }
  void Finish() override { Closed = true; }
};

std::string FrameOf(std::string_view type, const std::string& body) {
  return Protocol::Encode(Protocol::Frame{.Type = std::string(type), .Body = body});
}

TEST(PlayerSocket, OnceItsServerKnowsThatItsSessionHasEndedItPassesNothingOnAndCloses) {
  const Files::TemporaryFolder folder;
  const std::string ann = "0b1e5c0d";
  const DateTime now = DateTime::Parse("2026-03-11T12:00:00Z").value();
  std::optional<Protocol::TokenClaims> endedSession;
  std::optional<Protocol::TokenClaims> laterSession;
  {
    // The server learns of this end as it starts, as it would from its listener, but no socket was closed for it.
    const auto database = OpenSqlite(folder.Path() + "/" + SqliteFileName, [](std::string) {});
    const auto db = database->Connect(Access::Write);
    MigrateSchema(*db);
    const Keys keys(*db);
    const auto sessionAt = [&](DateTime issued) {
      // Both tokens are verified at the same `now`, so the two sessions differ in their issue time
      // alone.
      return keys.VerifyToken(TokenKind::Session, keys.IssueToken(TokenKind::Session, ann, issued), now);
    };
    endedSession = sessionAt(now.AddSeconds(-60));
    laterSession = sessionAt(now.AddSeconds(1));
    db->Transaction(Access::Write, [&] {
      db->Execute("INSERT INTO users (id, username, created_at) VALUES ($1, 'ann', 0)", {ann});
      // The end is at 12:00:00. The session issued at 11:59:00 falls before it, and the one issued
      // at 12:00:01 after it.
      db->Execute("INSERT INTO session_ends (user_id, ended_at) VALUES ($1, $2)",
                  {ann, static_cast<std::int64_t>(now.UnixSeconds())});
    });
  }
  // The block above has closed its connection and database by now, so the dispatcher opens the
  // finished file. Its clock stands still at `now`.
  Dispatcher dispatcher({.DataFolder = folder.Path(), .Clock = [now] { return now; }}, [](const auto&) {});
  SocketsByUser sockets;
  PlayerSocket ended(dispatcher, sockets, *endedSession);
  PlayerSocket later(dispatcher, sockets, *laterSession);
  RecordingPeer endedPeer;
  RecordingPeer laterPeer;
  ended.OnOpen(endedPeer);
  later.OnOpen(laterPeer);

  const auto chat = std::make_shared<const std::string>(FrameOf(Protocol::MessageFrame, R"({"Code":0})"));
  const auto notice = std::make_shared<const std::string>(FrameOf(Protocol::NotificationFrame, R"({"Code":5})"));
  for (PlayerSocket* socket : {&ended, &later}) {
    socket->Hear("clan", chat, now);
    socket->Hear("", notice, now);
  }

  EXPECT_THAT(laterPeer.Sent, ElementsAre(*chat, *notice));
  EXPECT_FALSE(laterPeer.Closed);
  // An ASSERT, because the next check reads Sent[0].
  ASSERT_EQ(endedPeer.Sent.size(), 1u);
  EXPECT_EQ(Protocol::Decode<Protocol::Notification>(Protocol::Decode<Protocol::Frame>(endedPeer.Sent[0]).Body).Code,
            Protocol::DropSessionCode);
  EXPECT_TRUE(endedPeer.Closed);
  // The peers are declared after the sockets and so are destroyed first; both sockets are told of
  // the close while their peers still exist.
  ended.OnClose();
  later.OnClose();
}

}  // namespace
}  // namespace Crownspire::Server
