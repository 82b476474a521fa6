// Measures the real crownspire-server over loopback, each rate beside the floor that its libraries set.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <list>
#include <map>
#include <random>

#include "base/digest.h"
#include "base/files.h"
#include "protocol/accounts.h"
#include "protocol/board_ids.h"
#include "protocol/identity.h"
#include "protocol/leaderboards.h"
#include "protocol/procedures.h"
#include "server/core/descriptors.h"
#include "server/database/database.h"
#include "server/driving.h"
#include "server/floors.h"
#include "server/leaderboards/ranking.h"
#include "server/server_options.h"
#include "server/support/child_process.h"
#include "server/support/raw_connection.h"

namespace Crownspire::Load {
namespace {

using namespace Protocol;
using Testing::RawConnection;

constexpr int Connections = 48;
constexpr int Players = 1000;
constexpr int TimedRequests = 2000;
constexpr int RecordsPerCommit = 10'000;
/// Few enough that nearly every direct write changes a score that is there.
constexpr int RescoredOwners = 100;

const std::string BoardId(PrestigeBoardId);
const std::string Metadata = Encode(RecordMetadata{"A player", "CommonGuy1", "1.0.0", "DE"});

/// A fresh server with players who have logged in.
class Target {
 public:
  Target() {
    for (int player = 0; player < Players; ++player) {
      const std::string login =
          RawConnection::Post(PathOf<LoginWithDevice>(), std::string(KeyPrefix) + Process.ServerKey,
                              Encode(LoginWithDevice{fmt::format("load-device-{}", player)}));
      tokens_.push_back(Decode<TokenReply>(Exchange(Port, login)).Token);
    }
  }

  const std::string& Token(int number) const { return tokens_[number % Players]; }

  template <class Request>
  std::string Post(int number, const Request& request) const {
    return RawConnection::Post(PathOf<Request>(), std::string(BearerPrefix) + Token(number), Encode(request));
  }

  const Files::TemporaryFolder Folder;
  const Testing::ServerProcess Process{Folder.Path(), {}, {"--identity"}};
  const std::uint16_t Port = std::stoi(Process.Url.substr(Process.Url.rfind(':') + 1));

 private:
  std::vector<std::string> tokens_;
};

void ReportRate(std::string_view what, double rate, double floor) {
  fmt::print("{:<44}{:>9.0f}/s   floor {:.0f}/s, ratio {:.2f}\n", what, rate, floor, rate / floor);
}

std::string OwnerId(int number) {
  return Digest::ToHex(Digest::Sha256(std::to_string(number)).substr(0, 16));
}

void MeasureGetTime(const Target& target, double seconds) {
  const auto request = [&](int number) { return target.Post(number, GetTime{}); };
  const double floor = MeasureRate(BareEndpoint().Port(), Connections, seconds, request);
  ReportRate("get_time, authenticated", MeasureRate(target.Port, Connections, seconds, request), floor);
  // One at a time, each request waits for the whole round trip, as a lone writer's do.
  ReportRate("get_time, authenticated, 1 at a time", MeasureRate(target.Port, 1, seconds, request),
             MeasureRate(BareEndpoint().Port(), 1, seconds, request));
}

/// A score write and its commit straight on the database, one at a time: the rest of a lone writer's time is the
/// server's.
double DirectWriteRate(const Target& target, double seconds) {
  const auto database = Server::OpenSqlite(target.Folder.Path() + "/" + Server::SqliteFileName, {});
  const auto db = database->Connect();
  Server::Ranking ranking(*db, BoardId);
  const Stopwatch watch;
  int commits = 0;
  for (; watch.Seconds() < seconds; ++commits) {
    db->Transaction(Server::Access::Write,
                    [&] { ranking.Set(OwnerId(commits % RescoredOwners), commits, Metadata, DateTime::SystemNow()); });
  }
  return commits / watch.Seconds();
}

void MeasureWrites(const Target& target, double seconds) {
  // Every write changes its player's score, which is the expensive case.
  const auto request = [&](int number) { return target.Post(number, WriteRecord{BoardId, number, 0, Metadata}); };
  const double floor = BareSqliteCommitRate(target.Folder.Path(), seconds);
  ReportRate("score writes on the database, 1 at a time", DirectWriteRate(target, seconds), floor);
  for (const int connections : {Connections, 1}) {
    ReportRate(fmt::format("durable score writes, {} at a time", connections),
               MeasureRate(target.Port, connections, seconds, request), floor);
  }
}

/// Most players are beginners, so low scores are shared by thousands.
void FillBoard(const Target& target, int records) {
  const auto database = Server::OpenSqlite(target.Folder.Path() + "/" + Server::SqliteFileName, {});
  const auto db = database->Connect();
  db->RunScript("PRAGMA cache_size = -1000000");
  Server::Ranking ranking(*db, BoardId);
  std::mt19937 random(1);
  std::geometric_distribution<int> score(0.005);
  for (int first = 0; first < records; first += RecordsPerCommit) {
    db->Transaction(Server::Access::Write, [&] {
      for (int owner = first; owner < std::min(records, first + RecordsPerCommit); ++owner) {
        ranking.Set(OwnerId(owner), score(random), Metadata, DateTime::SystemNow());
      }
    });
  }
}

void MeasureBigBoard(const Target& target, int records) {
  FillBoard(target, records);
  std::mt19937 random(2);
  const auto topPage = [&](int number) { return target.Post(number, ListRecords{BoardId, {}, 100}); };
  const auto ownRank = [&](int number) {
    return target.Post(number, ListRecords{BoardId, {OwnerId(static_cast<int>(random() % records))}});
  };
  if (Decode<RecordPage>(Exchange(target.Port, ownRank(0))).OwnerRecords.empty()) {
    throw std::runtime_error("The server doesn't see the records");
  }
  const double floor = MeasureSlowest(BareEndpoint().Port(), TimedRequests, topPage);
  const auto report = [&](std::string_view what, const RequestMaker& request) {
    fmt::print("{:<44}{:>9.2f} ms  floor {:.2f} ms\n", fmt::format("{} of {}, 99th percentile", what, records),
               MeasureSlowest(target.Port, TimedRequests, request), floor);
  };
  report("top 100", topPage);
  report("own rank", ownRank);
}

/// How long an honest sign-in takes alone, and while a flood of wrong passphrases for another name is waiting.
void MeasureSignInDuringAFlood(const Target& target, int guesses) {
  const auto signIn = [&](const char* name, const char* passphrase) {
    return RawConnection::Post(PathOf<SignIn>(), std::string(KeyPrefix) + target.Process.ServerKey,
                               Encode(SignIn{name, passphrase}));
  };
  for (const char* name : {"Victim", "Honest"}) Exchange(target.Port, signIn(name, "the right one"));
  const auto timeHonest = [&] {
    const Stopwatch watch;
    Exchange(target.Port, signIn("Honest", "the right one"));
    return watch.Seconds() * 1000;
  };
  const double alone = timeHonest();

  std::list<RawConnection> flood;
  for (int guess = 0; guess < guesses; ++guess) flood.emplace_back(target.Port).Write(signIn("Victim", "a guess"));
  const double during = timeHonest();
  std::map<std::string, int> statuses;
  for (const RawConnection& connection : flood) ++statuses[connection.ReadReply().substr(9, 3)];
  std::string tally;
  for (const auto& [status, count] : statuses) tally += fmt::format(" {} x {}", count, status);
  fmt::print("{:<44}{:>9.0f} ms  floor {:.0f} ms alone; the guesses got{}\n",
             fmt::format("a sign-in while {} guesses flood another", guesses), during, alone, tally);
}

void MeasureIdleSockets(const Target& target, int sockets) {
  const double before = target.Process.ResidentMegabytes();
  std::list<RawConnection> open;
  for (int number = 0; number < sockets; ++number) open.emplace_back(target.Port).OpenSocket(target.Token(number));
  fmt::print("{:<44}{:>9.0f} MB  floor {:.0f} MB with none\n", fmt::format("memory with {} idle sockets", sockets),
             target.Process.ResidentMegabytes(), before);
}

}  // namespace
}  // namespace Crownspire::Load

int main(int argc, char** argv) {
  using namespace Crownspire::Load;
  double seconds = 3;
  int records = 1'000'000;
  int sockets = 15'000;
  CLI::App app("Measures crownspire-server over loopback. Use the release build on a quiet machine.");
  app.option_defaults()->always_capture_default();
  app.add_option("--seconds", seconds, "How long each rate is measured")->check(CLI::Range(0.1, 60.0));
  app.add_option("--records", records, "The size of the big leaderboard")->check(CLI::Range(1, 10'000'000));
  app.add_option("--sockets", sockets, "How many idle sockets are opened")->check(CLI::Range(0, 25'000));
  CLI11_PARSE(app, argc, argv);

  try {
    Crownspire::Server::AllowManyConnections();
    const Target target;
    MeasureGetTime(target, seconds);
    MeasureWrites(target, seconds);
    MeasureBigBoard(target, records);
    MeasureSignInDuringAFlood(target, 300);
    MeasureIdleSockets(target, sockets);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
