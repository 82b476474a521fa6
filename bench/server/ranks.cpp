// Times own rank on boards of growing size, straight on the database and through the real server, beside the floors.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "protocol/accounts.h"
#include "protocol/board_ids.h"
#include "protocol/leaderboards.h"
#include "protocol/procedures.h"
#include "server/board_filling.h"
#include "server/core/descriptors.h"
#include "server/database/database.h"
#include "server/driving.h"
#include "server/floors.h"
#include "server/leaderboards/ranking.h"
#include "server/server_options.h"
#include "server/support/child_process.h"
#include "server/support/postgres_cluster.h"
#include "server/support/raw_connection.h"

namespace Crownspire::Load {
namespace {

using namespace Protocol;
using Testing::RawConnection;

constexpr int Samples = 2000;
constexpr int Connections = 48;

const std::string BoardId(PrestigeBoardId);
const std::string Metadata = Encode(RecordMetadata{"A player", "CommonGuy1", "1.0.0", "DE"});

/// The median and the 99th percentile, in microseconds.
struct Spread {
  double Median = 0;
  double Slowest = 0;
};

// Runs the work once for each number and times each run alone. It needs at least one sample, as
// the places are read straight from the sorted list: of 2000, the median is at index 1000 and the
// 99th percentile at 1980, with 19 after it.
Spread Time(int samples, const std::function<void(int)>& work) {
  std::vector<double> times;
  for (int number = 0; number < samples; ++number) {
    const Stopwatch watch;
    work(number);
    times.push_back(watch.Seconds() * 1e6);
  }
  std::ranges::sort(times);
  return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

std::string Login(std::uint16_t port, const std::string& serverKey) {
  const std::string login = RawConnection::Post(PathOf<LoginWithDevice>(), std::string(KeyPrefix) + serverKey,
                                                Encode(LoginWithDevice{"rank-device"}));
  return Decode<TokenReply>(Exchange(port, login)).Token;
}

void Measure(bool postgres, const std::vector<int>& sizes, double seconds) {
  // The folder and the cluster are declared before the database and the servers, so they are
  // destroyed after everything that uses them.
  const Files::TemporaryFolder folder;
  std::optional<Testing::PostgresCluster> cluster;
  if (postgres) cluster.emplace();
  const std::string url = postgres ? cluster->Url() : std::string();
  const std::string name = postgres ? "PostgreSQL" : "SQLite";
  {
    // The server makes the tables.
    const Testing::ServerProcess first(folder.Path(), url);
  }
  const auto database =
      postgres ? Server::OpenPostgres(url, {}) : Server::OpenSqlite(folder.Path() + "/" + Server::SqliteFileName, {});
  const auto db = database->Connect(Server::Access::Write);
  // SQLite counts a negative cache_size in KiB, so this lets about 1 GB of pages stay in memory.
  // It holds for this connection and not for the server's.
  if (!postgres) db->RunScript("PRAGMA cache_size = -1000000");
  const BareEndpoint bare;
  int records = 0;
  for (const int size : sizes) {
    // Here records is still the size before, so just the missing ones are added. That needs rising
    // sizes, which is why main sorts them.
    FillBoardStraight(*db, postgres, BoardId, Metadata, records, size);
    records = size;

    // The fixed seed picks the same owners in each run and on both databases, so that their times
    // can be compared.
    std::mt19937 random(3);
    std::vector<std::string> owners;
    for (int sample = 0; sample < Samples; ++sample) owners.push_back(OwnerId(static_cast<int>(random() % records)));
    const Server::Ranking ranking(*db, BoardId);
    std::vector<std::string> keys;
    // The keys are looked up ahead, so that RankOf is timed without Find. value() throws if an
    // owner isn't on the board. This pass also means that the records timed next have been read
    // once already.
    for (const std::string& owner : owners) keys.push_back(ranking.Find(owner).value().SortKey);
    const Spread found = Time(Samples, [&](int number) { ranking.Find(owners[number]); });
    const Spread listed = Time(Samples, [&](int) { ranking.After("", 101); });
    fmt::print("{:<11}{:>9} records  top 101 on the database {:5.0f} µs, 99th {:6.0f} µs\n", name, records,
               listed.Median, listed.Slowest);
    const Spread ranked = Time(Samples, [&](int number) { ranking.RankOf(keys[number]); });
    fmt::print(
        "{:<11}{:>9} records  rank on the database {:6.0f} µs, 99th {:6.0f} µs"
        "   floor, a record by owner: {:4.0f} µs, {:4.0f} µs\n",
        name, records, ranked.Median, ranked.Slowest, found.Median, found.Slowest);

    // Starts after the board is filled and ends with this round, so this server isn't running
    // while the next records go in.
    const Testing::ServerProcess server(folder.Path(), url);
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Url.substr(server.Url.rfind(':') + 1)));
    const std::string token = std::string(BearerPrefix) + Login(port, server.ServerKey);
    // owners has 2000 entries, so a number must stay below that. Time keeps to it with Samples;
    // MeasureRate, which runs by the clock, is given topPage, which takes no notice of the number.
    const auto ownRank = [&](int number) {
      return RawConnection::Post(PathOf<ListRecords>(), token, Encode(ListRecords{BoardId, {owners[number]}}));
    };
    const auto topPage = [&](int) {
      return RawConnection::Post(PathOf<ListRecords>(), token, Encode(ListRecords{BoardId, {}, 100}));
    };
    // One connection serves the whole series, so connecting isn't timed. Making the request is,
    // for the server and the bare endpoint alike. A reply other than 200 throws, or a quick
    // refusal would pass for a good time.
    const auto oneAtATime = [&](std::uint16_t to, const RequestMaker& makeRequest) {
      const RawConnection connection(to);
      return Time(Samples, [&](int number) {
        connection.Write(makeRequest(number));
        if (!connection.ReadReply().starts_with("HTTP/1.1 200")) throw std::runtime_error("The server refused");
      });
    };
    // One request at a time to the server, and the same to a bare endpoint as its floor.
    const auto served = [&](std::string_view what, const RequestMaker& makeRequest) {
      const Spread measured = oneAtATime(port, makeRequest);
      const Spread floor = oneAtATime(bare.Port(), makeRequest);
      fmt::print(
          "{:<11}{:>9} records  {:<20} {:6.0f} µs, 99th {:6.0f} µs   floor, a bare endpoint:  {:4.0f} µs, {:4.0f} µs\n",
          name, records, what, measured.Median, measured.Slowest, floor.Median, floor.Slowest);
    };
    served("own rank, served", ownRank);
    served("top 100, served", topPage);
    fmt::print("{:<11}{:>9} records  top 100, {} at a time {:7.0f}/s   floor, a bare endpoint: {:.0f}/s\n", name,
               records, Connections, MeasureRate(port, Connections, seconds, topPage),
               MeasureRate(bare.Port(), Connections, seconds, topPage));
    // Output to a pipe or a file is usually held back in blocks. This brings out the figures of
    // one size before the next, larger board is filled.
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace Crownspire::Load

int main(int argc, char** argv) {
  using namespace Crownspire::Load;
  std::vector<int> sizes{10'000, 1'000'000, 10'000'000};
  std::string database = "sqlite";
  double seconds = 3;
  CLI::App app("Times own rank on a growing board. Use the release build on a quiet machine.");
  app.option_defaults()->always_capture_default();
  app.add_option("--records", sizes, "The sizes that the board grows through")->check(CLI::Range(1, 20'000'000));
  app.add_option("--database", database, "sqlite, postgres or both")
      ->check(CLI::IsMember({"sqlite", "postgres", "both"}));
  app.add_option("--seconds", seconds, "How long each rate is measured")->check(CLI::Range(0.1, 60.0));
  CLI11_PARSE(app, argc, argv);

  try {
    std::ranges::sort(sizes);
    // Two separate tests, not an else, so that "both" passes the one and the other.
    if (database != "postgres") Measure(false, sizes, seconds);
    if (database != "sqlite") Measure(true, sizes, seconds);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
