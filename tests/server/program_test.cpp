/*
 * Checks that no acknowledged write is lost when the server or its database is killed. Eight
 * players write scores and saves in chains, a kill cuts the chains off, and after a restart on the
 * same data each player's stored values are compared with what was acknowledged. One suite kills a
 * separate server process and then also ends it with SIGTERM; the other kills PostgreSQL under a
 * server that keeps running.
 */
#include <signal.h>

#include "protocol/storage.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

class Program : public ServerTest {
 protected:
  static constexpr std::string_view SavePrefix = R"({"Save":")";
  // SaveOf(7) gives {"Save":"7"}. The number begins right after SavePrefix, so a reader can skip
  // the prefix and let std::stoi stop at the closing quote.
  static std::string SaveOf(int number) { return std::string(SavePrefix) + std::to_string(number) + "\"}"; }

  /// How many scores and how many saves of each player were acknowledged.
  struct Acknowledged {
    // Indexed like the players. Scores rise by one from 1, so the count of acknowledged scores is
    // also the highest acknowledged score.
    std::vector<int> Scores;
    std::vector<int> Saves;
  };

  /// Every player keeps writing ever higher scores, each followed by a save that holds it, until the kill, which so
  /// lands in the middle of some.
  Acknowledged WriteUntilKilled(const std::vector<Session>& players, const std::function<void()>& kill) {
    Acknowledged acknowledged{std::vector<int>(players.size()), std::vector<int>(players.size())};
    // Counts the players whose chain has failed. A player has one call under way at a time, so one
    // failure ends its chain.
    std::size_t cutOff = 0;
    const auto fail = [&](const std::exception&) { ++cutOff; };
    // The callbacks hold this function and the locals above by reference, so none of them may run
    // after the method has returned.
    std::function<void(std::size_t)> writeNext = [&](std::size_t player) {
      const int next = acknowledged.Scores[player] + 1;
      // `next` is captured by value, as it is gone by the time the reply comes.
      client_->Call(players[player], Score(PrestigeBoardId, next)).Catch(fail).Then([&, player, next] {
        ++acknowledged.Scores[player];
        client_->Call(players[player], WriteStorage{"saves", "user_save", SaveOf(next)}).Catch(fail).Then([&, player] {
          ++acknowledged.Saves[player];
          writeNext(player);
        });
      });
    };
    for (std::size_t player = 0; player < players.size(); ++player) writeNext(player);
    PollUntil([&] { return std::ranges::min(acknowledged.Saves) >= 20; });
    kill();
    // Waits until each chain has broken off, so that no callback is left that would touch the
    // locals.
    PollUntil([&] { return cutOff == players.size(); });
    return acknowledged;
  }

  void ExpectWritesAtLeast(const std::vector<Session>& players, const Acknowledged& acknowledged) {
    for (std::size_t player = 0; player < players.size(); ++player) {
      const auto page = Do(players[player], ListRecords{std::string(PrestigeBoardId), {players[player].UserId()}});
      // At least, not exactly: a write may have been stored when the kill swallowed its reply.
      // With 37 acknowledged, both 37 and 38 are right.
      EXPECT_GE(std::stoi(page.OwnerRecords.at(0).Score), acknowledged.Scores[player]);
      const std::string save = Do(players[player], ReadStorage{"saves", "user_save"}).Objects.at(0).Value;
      EXPECT_GE(std::stoi(save.substr(SavePrefix.size())), acknowledged.Saves[player]) << save;
    }
  }

  std::vector<Session> Players() {
    std::vector<Session> players;
    for (int number = 0; number < 8; ++number) players.push_back(Login(std::to_string(number)));
    return players;
  }
};
ON_BOTH_DATABASES(Program);

TEST_P(Program, AcknowledgedWritesSurviveAKillAndSigtermStopsItCleanly) {
  // The fixture's own server goes first, since the process works on the same folder.
  server_.reset();
  std::optional<ServerProcess> process(std::in_place, folder_.Path(), options_.DatabaseUrl);
  client_ = &ClientOf(process->Url, process->ServerKey);
  const std::vector<Session> players = Players();
  const auto acknowledged = WriteUntilKilled(players, [&] { process->Stop(SIGKILL); });

  // The new process listens on a port of its own, hence the new client. The sessions are still
  // those that the killed process gave out, so they must hold across the restart too.
  process.emplace(folder_.Path(), options_.DatabaseUrl);
  client_ = &ClientOf(process->Url, process->ServerKey);
  ExpectWritesAtLeast(players, acknowledged);

  Ear& ear = Listen(players[0]);
  // Stop gives -1 if the signal itself ended the program, so 0 means that it handled SIGTERM and
  // exited by itself.
  EXPECT_EQ(process->Stop(SIGTERM), 0);
  PollUntil([&] { return !ear.Socket->IsConnected(); });
  EXPECT_THAT(process->Output(), testing::Not(HasSubstr(process->ServerKey)));
}

// A suite of its own, so that it can run on PostgreSQL alone.
class DatabaseKill : public Program {};
INSTANTIATE_TEST_SUITE_P(, DatabaseKill, testing::Values(Storage::Postgres));

TEST_P(DatabaseKill, AcknowledgedWritesSurviveAKillOfPostgresql) {
  const std::vector<Session> players = Players();
  const auto acknowledged = WriteUntilKilled(players, [&] { postgres_->Kill(); });
  postgres_->Start();
  ExpectWritesAtLeast(players, acknowledged);
}

}  // namespace
}  // namespace Crownspire::Testing
