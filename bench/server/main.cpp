// Measures the real crownspire-server over loopback, each rate beside the floor that its libraries set.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <future>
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
#include "protocol/storage.h"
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

// Clients on each server, each with one request under way. Three servers therefore meet 144 at
// once, and PostgresConnectionsNeeded counts on the same number.
constexpr int Connections = 48;
/// A multiple of three, so that the players of three servers stay apart.
constexpr int Players = 999;
constexpr int TimedRequests = 2000;
/// Few enough that nearly every direct write changes a score that is there.
constexpr int RescoredOwners = 100;

const std::string BoardId(PrestigeBoardId);
const std::string Metadata = Encode(RecordMetadata{"A player", "CommonGuy1", "1.0.0", "DE"});
const std::string SaveContent = R"({"crowns":12,"cities":[{"coins":1500,"buildings":[3,2,1,0,0]}]})";

/// Figures by name, in one order.
using Figures = std::map<std::string, double>;

/// Servers on one database, with players who have logged in through the first.
class Target {
 public:
  /// With no database, one server on SQLite in its folder.
  explicit Target(int servers = 1, std::string databaseUrl = {}) : databaseUrl_(std::move(databaseUrl)) {
    for (int number = 0; number < servers; ++number) {
      Testing::ServerProcess& process =
          processes_.emplace_back(folders_.emplace_back().Path(), databaseUrl_, std::vector<std::string>{"--identity"});
      ports_.push_back(std::stoi(process.Url.substr(process.Url.rfind(':') + 1)));
    }
    // These tokens are sent to the other servers too, so a login through the first must be good on
    // each server of the database. A refused login throws here, before anything is timed.
    for (int player = 0; player < Players; ++player)
      tokens_.push_back(Decode<TokenReply>(Exchange(Port(), Login(player))).Token);
  }

  std::uint16_t Port() const { return ports_.front(); }
  const std::vector<std::uint16_t>& Ports() const { return ports_; }
  const Testing::ServerProcess& Process() const { return processes_.front(); }
  const std::string& Folder() const { return folders_.front().Path(); }
  const std::string& Token(int number) const { return tokens_[number % Players]; }

  bool OnPostgres() const { return !databaseUrl_.empty(); }
  double ServersCpuSeconds() const {
    double sum = 0;
    for (const Testing::ServerProcess& process : processes_) sum += process.CpuSeconds();
    return sum;
  }
  // Opens the servers' own database from this process, past the servers. On SQLite that is the
  // file in the first server's folder, which the running server has in use as well.
  std::unique_ptr<Server::Database> OpenDatabase() const {
    if (!databaseUrl_.empty()) return Server::OpenPostgres(databaseUrl_, {});
    return Server::OpenSqlite(Folder() + "/" + Server::SqliteFileName, {});
  }

  std::string Login(std::string_view deviceId) const {
    return RawConnection::Post(PathOf<LoginWithDevice>(), std::string(KeyPrefix) + Process().ServerKey,
                               Encode(LoginWithDevice{std::string(deviceId)}));
  }
  std::string Login(int player) const { return Login(fmt::format("load-device-{}", player)); }

  template <class Request>
  std::string Post(int number, const Request& request) const {
    return RawConnection::Post(PathOf<Request>(), std::string(BearerPrefix) + Token(number), Encode(request));
  }

 private:
  std::string databaseUrl_;
  // Declared before processes_, so that the folders are destroyed after the processes that work in
  // them.
  std::list<Files::TemporaryFolder> folders_;
  std::list<Testing::ServerProcess> processes_;
  std::vector<std::uint16_t> ports_;
  std::vector<std::string> tokens_;
};

void ReportRate(std::string_view what, double rate, double floor) {
  // A ratio of 1.00 is level with the floor: 40,000/s over a floor of 100,000/s prints 0.40.
  fmt::print("{:<52}{:>9.0f}/s   floor {:.0f}/s, ratio {:.2f}\n", what, rate, floor, rate / floor);
}

/// The sum over the ports, each with its own clients, all at the same time. Each server has players of its own, as
/// each player talks to one server.
double MeasureTogether(const std::vector<std::uint16_t>& ports, double seconds, const RequestMaker& makeRequest) {
  const auto servers = static_cast<int>(ports.size());
  std::vector<std::future<double>> rates;
  for (int index = 0; index < servers; ++index) {
    rates.push_back(std::async(std::launch::async, [&, index] {
      // Deals the request numbers out in turn: of three servers, the one with index 1 gets 1, 4, 7
      // and so on. Token takes them modulo 999, and as three divides 999, number 1000 becomes
      // player 1 and stays with that server. With 1000 players it would become player 0, who
      // belongs to index 0.
      return MeasureRate(ports[index], Connections, seconds,
                         [&](int number) { return makeRequest(number * servers + index); });
    }));
  }
  double sum = 0;
  // Waits for that server's clients and throws again what they threw, so a refusal ends the run
  // instead of lowering the sum.
  for (auto& rate : rates) sum += rate.get();
  return sum;
}

void MeasureGetTime(const Target& target, double seconds) {
  const auto request = [&](int number) { return target.Post(number, GetTime{}); };
  // The temporary endpoint lives to the end of the whole expression, so it serves until
  // MeasureRate returns. It gets the same requests as the server, token and all, so both have the
  // same bytes to read.
  const double floor = MeasureRate(BareEndpoint().Port(), Connections, seconds, request);
  ReportRate("get_time, authenticated", MeasureRate(target.Port(), Connections, seconds, request), floor);
  // One at a time, each request waits for the whole round trip, as a lone writer's do.
  ReportRate("get_time, authenticated, 1 at a time", MeasureRate(target.Port(), 1, seconds, request),
             MeasureRate(BareEndpoint().Port(), 1, seconds, request));
}

/// A score write and its commit straight on the database, one at a time: the rest of a lone writer's time is the
/// server's.
double DirectWriteRate(const Target& target, double seconds) {
  const auto database = target.OpenDatabase();
  const auto db = database->Connect(Server::Access::Write);
  Server::Ranking ranking(*db, BoardId);
  const Stopwatch watch;
  int commits = 0;
  // Each pass is one transaction and so one commit. The score is the running count, so it changes
  // at each visit: OwnerId(5) gets 5, then 105, then 205.
  for (; watch.Seconds() < seconds; ++commits) {
    db->Transaction(Server::Access::Write,
                    [&] { ranking.Set(OwnerId(commits % RescoredOwners), commits, Metadata, DateTime::SystemNow()); });
  }
  return commits / watch.Seconds();
}

// The target has to be on SQLite, as the floor is a bare SQLite file in the same folder. The score
// is the request's number, and a player's numbers lie 999 apart, so a player's next write brings a
// new score.
void MeasureLoneWrites(const Target& target, double seconds) {
  const auto request = [&](int number) { return target.Post(number, WriteRecord{BoardId, number, 0, Metadata}); };
  const double floor = BareSqliteCommitRate(target.Folder(), seconds);
  ReportRate("score writes on the database, 1 at a time", DirectWriteRate(target, seconds), floor);
  ReportRate("durable score writes, 1 at a time", MeasureRate(target.Port(), 1, seconds, request), floor);
}

/// Adds records until the board holds that many.
void FillBoard(const Target& target, int from, int records) {
  const auto database = target.OpenDatabase();
  const auto db = database->Connect(Server::Access::Write);
  FillBoardStraight(*db, target.OnPostgres(), BoardId, Metadata, from, records);
}

/// The rates of every kind of request, 48 clients on each server, and the slowest of the board's reads one at a time.
Figures MeasureAll(const Target& target, int records, double seconds, const std::function<double()>& bareCommits) {
  Figures figures;
  // The servers' processor time for each request is steadier than the rate on a machine that others share.
  const auto rate = [&](const char* key, const RequestMaker& request) {
    // Processor time is read right around the run and shared among its replies, which are the rate
    // times the seconds: 6 CPU seconds in a run of 3 s at 40,000/s make 50 µs each. With three
    // servers, the time and the replies are both sums.
    const double cpuBefore = target.ServersCpuSeconds();
    figures[key] = MeasureTogether(target.Ports(), seconds, request);
    const double cpuEach = (target.ServersCpuSeconds() - cpuBefore) / (figures[key] * seconds);
    fmt::print("  {:<28}{:>10.0f}/s   server CPU {:.0f} µs each\n", key, figures[key], cpuEach * 1e6);
  };
  const auto knownLogin = [&](int number) { return target.Login(number % Players); };
  // The salt is drawn once for each call of MeasureAll and kept in the lambda. The device ids are
  // then new even when three servers follow one on the same database, with the same board size and
  // the same numbers.
  const auto newLogin = [&, salt = std::random_device()()](int number) {
    return target.Login(fmt::format("new-{}-{}-{}", salt, records, number));
  };
  const auto saveWrite = [&](int number) {
    return target.Post(number, WriteStorage{std::string(SavesCollection), std::string(LinkedSaveKey), SaveContent});
  };
  // Every write changes its player's score, which is the expensive case.
  const auto scoreWrite = [&](int number) { return target.Post(number, WriteRecord{BoardId, number, 0, Metadata}); };
  const auto topPage = [&](int number) { return target.Post(number, ListRecords{BoardId, {}, 100}); };
  const auto ownRank = [&](int number) {
    // Scatters neighbouring numbers over the owners. The mask leaves 0 to 127, so the owner can't
    // be negative. If it gives 3 for number 10, the sum is 3 * 7919 + 10 = 23767, which a board of
    // 10,000 wraps to 3767.
    const auto owner = static_cast<int>(Digest::Sha256(std::to_string(number)).front() & 0x7f) * 7919 + number;
    return target.Post(number, ListRecords{BoardId, {OwnerId(owner % records)}});
  };
  // The board was filled past the server, so one lookup shows that the server reads the same
  // records. Without it the rank figures could be times of empty answers.
  if (Decode<RecordPage>(Exchange(target.Port(), ownRank(0))).OwnerRecords.empty()) {
    throw std::runtime_error("The server doesn't see the records");
  }

  const auto bareRequest = [&](int number) { return target.Post(number, GetTime{}); };
  // One endpoint for each server, so that the floor meets as many clients. The vector gets its
  // size at once because a BareEndpoint can be neither copied nor moved, which push_back would
  // need.
  std::vector<BareEndpoint> endpoints(target.Ports().size());
  std::vector<std::uint16_t> barePorts;
  for (const BareEndpoint& endpoint : endpoints) barePorts.push_back(endpoint.Port());
  figures["bare_endpoint_per_s"] = MeasureTogether(barePorts, seconds, bareRequest);
  figures["bare_commits_per_s"] = bareCommits();
  fmt::print("  {:<28}{:>10.0f}/s\n  {:<28}{:>10.0f}/s\n", "bare_endpoint_per_s", figures["bare_endpoint_per_s"],
             "bare_commits_per_s", figures["bare_commits_per_s"]);

  rate("login_known_per_s", knownLogin);
  rate("login_new_per_s", newLogin);
  rate("save_write_per_s", saveWrite);
  rate("score_write_per_s", scoreWrite);
  rate("top_page_per_s", topPage);
  rate("own_rank_per_s", ownRank);
  figures["top_page_p99_ms"] = MeasureSlowest(target.Port(), TimedRequests, topPage);
  figures["own_rank_p99_ms"] = MeasureSlowest(target.Port(), TimedRequests, ownRank);
  fmt::print("  {:<28}{:>10.2f} ms\n  {:<28}{:>10.2f} ms\n", "top_page_p99_ms", figures["top_page_p99_ms"],
             "own_rank_p99_ms", figures["own_rank_p99_ms"]);
  return figures;
}

/// How long an honest sign-in takes alone, and while a flood of wrong passphrases for another name is waiting.
void MeasureSignInDuringAFlood(const Target& target, int guesses) {
  const auto signIn = [&](const char* name, const char* passphrase) {
    return RawConnection::Post(PathOf<SignIn>(), std::string(KeyPrefix) + target.Process().ServerKey,
                               Encode(SignIn{name, passphrase}));
  };
  // Exchange throws unless the right passphrase is accepted. With both names signed in once,
  // neither timing below includes a name's first sign-in.
  for (const char* name : {"Victim", "Honest"}) Exchange(target.Port(), signIn(name, "the right one"));
  const auto timeHonest = [&] {
    const Stopwatch watch;
    Exchange(target.Port(), signIn("Honest", "the right one"));
    return watch.Seconds() * 1000;
  };
  const double alone = timeHonest();

  std::list<RawConnection> flood;
  // Sends the guesses without waiting for a reply, so they pile up at the server before the honest
  // sign-in is timed. The list keeps their connections open until the replies are read.
  for (int guess = 0; guess < guesses; ++guess) flood.emplace_back(target.Port()).Write(signIn("Victim", "a guess"));
  const double during = timeHonest();
  std::map<std::string, int> statuses;
  // Takes the status from a line such as HTTP/1.1 429, nine characters and then three digits. The
  // replies are counted instead of going through Exchange, which would throw on a refused guess.
  for (const RawConnection& connection : flood) ++statuses[connection.ReadReply().substr(9, 3)];
  std::string tally;
  for (const auto& [status, count] : statuses) tally += fmt::format(" {} x {}", count, status);
  fmt::print("{:<44}{:>9.0f} ms  floor {:.0f} ms alone; the guesses got{}\n",
             fmt::format("a sign-in while {} guesses flood another", guesses), during, alone, tally);
}

void MeasureIdleSockets(const Target& target, int sockets) {
  const double before = target.Process().ResidentMegabytes();
  std::list<RawConnection> open;
  // The tokens go round, so 15,000 sockets give each of the 999 players about 15. The list has to
  // hold the connections open until the memory is read again below.
  for (int number = 0; number < sockets; ++number) open.emplace_back(target.Port()).OpenSocket(target.Token(number));
  fmt::print("{:<52}{:>9.0f} MB  floor {:.0f} MB with none\n", fmt::format("memory with {} idle sockets", sockets),
             target.Process().ResidentMegabytes(), before);
}

// The command line's options with their defaults. An empty DatabaseUrl makes MeasurePostgres start
// a cluster of its own, an empty JsonFile writes no file, and 0 Sockets leaves the idle sockets
// out.
struct Settings {
  double Seconds = 3;
  std::vector<int> Players{10'000, 1'000'000};
  std::string DatabaseUrl;
  int Sockets = 15'000;
  std::string JsonFile;
};

/// Figures by the number of players.
using Runs = std::map<int, Figures>;

Runs MeasureSqlite(const Settings& settings) {
  fmt::print("SQLite\n");
  const Target target;
  MeasureGetTime(target, settings.Seconds);
  MeasureLoneWrites(target, settings.Seconds);
  Runs runs;
  int filled = 0;
  for (const int players : settings.Players) {
    // The exchange hands over the old size while it stores the new one: the default sizes fill
    // from 0 to 10,000, then from 10,000 to 1,000,000. The sizes must rise, which main sees to by
    // sorting them.
    FillBoard(target, std::exchange(filled, players), players);
    fmt::print("{} players\n", players);
    runs[players] = MeasureAll(target, players, settings.Seconds,
                               [&] { return BareSqliteCommitRate(target.Folder(), settings.Seconds); });
  }
  MeasureSignInDuringAFlood(target, 300);
  if (settings.Sockets > 0) MeasureIdleSockets(target, settings.Sockets);
  return runs;
}

/// Three servers, and beside them the bare commits with as many connections as their clients, and a few to spare.
int PostgresConnectionsNeeded() {
  // Servers and bare commits are added up because bareCommits runs while the servers are still up.
  // If each server held 30, the sum would be 90 + 144 + 10 = 244.
  return 3 * Server::PostgresConnectionsHeld() + 3 * Connections + 10;
}

/// Told before the minutes on SQLite, rather than when the three servers meet the limit.
void RequireConnections(const std::string& url) {
  const int limit = PostgresConnectionLimit(url);
  const int needed = PostgresConnectionsNeeded();
  // The reserved connections stay as they are, so raising max_connections raises the limit by as
  // much: a limit of 97 against 244 needed asks for 147 more.
  if (limit < needed) {
    throw std::runtime_error(fmt::format(
        "The database takes {} connections at once, and three servers beside their bare commits need {}: raise its "
        "max_connections by {}.",
        limit, needed, needed - limit));
  }
}

/// One server and three on the same database, which grows between the sizes of board.
std::pair<Runs, Runs> MeasurePostgres(const Settings& settings) {
  // Stays empty when a URL is given. It is declared outside the loops because the cluster has to
  // outlive the targets that use it.
  std::optional<Testing::PostgresCluster> cluster;
  std::string url = settings.DatabaseUrl;
  if (url.empty())
    url = cluster.emplace(std::vector<std::string>{"--shared_buffers=1GB", "--max_connections=400"}).Url();
  std::pair<Runs, Runs> runs;
  int filled = 0;
  for (const int players : settings.Players) {
    for (const int servers : {1, 3}) {
      // Built anew in each round, so the lone server is gone before the three start. The database
      // stays, which is why the board is filled once for each size.
      const Target target(servers, url);
      if (servers == 1) FillBoard(target, std::exchange(filled, players), players);
      fmt::print("PostgreSQL, {} server(s), {} players\n", servers, players);
      (servers == 1 ? runs.first : runs.second)[players] = MeasureAll(target, players, settings.Seconds, [&] {
        return BarePostgresCommitRate(url, Connections * servers, settings.Seconds);
      });
    }
  }
  return runs;
}

std::string ToJson(const Runs& runs) {
  std::vector<std::string> sizes;
  for (const auto& [players, figures] : runs) {
    std::vector<std::string> fields;
    for (const auto& [key, value] : figures) fields.push_back(fmt::format("\"{}\": {:.6g}", key, value));
    // A doubled brace prints one, so a size reads "10000": {"login_new_per_s": 1234.5}. The names
    // go in unescaped and so mustn't hold quotes or backslashes.
    sizes.push_back(fmt::format("\"{}\": {{{}}}", players, fmt::join(fields, ", ")));
  }
  return fmt::format("{{{}}}", fmt::join(sizes, ", "));
}

}  // namespace
}  // namespace Crownspire::Load

int main(int argc, char** argv) {
  using namespace Crownspire::Load;
  Settings settings;
  CLI::App app(
      "Measures crownspire-server over loopback, on SQLite and PostgreSQL. Use the release build on a quiet machine.");
  app.option_defaults()->always_capture_default();
  app.add_option("--seconds", settings.Seconds, "How long each rate is measured")->check(CLI::Range(0.1, 60.0));
  app.add_option("--players", settings.Players, "The sizes of the leaderboard, smallest first")
      ->delimiter(',')
      ->check(CLI::Range(1, 10'000'000));
  app.add_option("--database", settings.DatabaseUrl,
                 "An empty PostgreSQL database; by default one of its own, with fsync on")
      ->type_name("postgresql://...");
  app.add_option("--sockets", settings.Sockets, "How many idle sockets are opened")->check(CLI::Range(0, 25'000));
  app.add_option("--json", settings.JsonFile, "Also writes the figures to this file")->type_name("FILE");
  CLI11_PARSE(app, argc, argv);
  std::ranges::sort(settings.Players);

  try {
    // Comes before the first connection, as the idle sockets alone may take 25,000 descriptors in
    // this process.
    Crownspire::Server::AllowManyConnections();
    if (!settings.DatabaseUrl.empty()) RequireConnections(settings.DatabaseUrl);
    const Runs sqlite = MeasureSqlite(settings);
    const auto [postgres, postgresNodes] = MeasurePostgres(settings);
    if (!settings.JsonFile.empty()) {
      // Written once both databases are measured, so a failure on the way leaves no file with half
      // the figures.
      Crownspire::Files::Write(settings.JsonFile,
                               fmt::format("{{\"sqlite\": {}, \"postgresql\": {}, \"postgresql_3_nodes\": {}}}\n",
                                           ToJson(sqlite), ToJson(postgres), ToJson(postgresNodes)));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
