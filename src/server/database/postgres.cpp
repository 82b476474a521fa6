#include <libpq-fe.h>
#include <poll.h>

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

constexpr Oid BigintType = 20;
constexpr Oid TextType = 25;
// A notification holds less than 8000 bytes, so a long event travels in pieces.
constexpr std::size_t EventPieceBytes = 7000;
constexpr char MorePieces = '+';
constexpr char LastPiece = '.';
constexpr std::chrono::milliseconds ListenerTick{100};

// A few writers, each sharing its commits among the writes that wait: writes of different players go side by side,
// and nothing that all writes touch is locked for long. Readers are one for each of this machine's cores, within
// bounds.
PoolSize PoolOnThisMachine() {
  return {.Writers = 8, .Readers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 16U))};
}

/// PostgreSQL's complaint, with what its operator can do about it when it has no room for another connection. Its
/// words are matched in English; in another language the complaint goes on alone.
std::string DialFailure(PGconn* handle) {
  std::string message = std::string("PostgreSQL: ") + PQerrorMessage(handle);
  while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
  if (message.find("too many clients") != std::string::npos ||
      message.find("connection slots are reserved") != std::string::npos) {
    message += fmt::format(
        ". Each server holds up to {} connections to the database: raise its max_connections, or run fewer servers on "
        "it.",
        PostgresConnectionsHeld());
  }
  return message;
}

using Handle = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string ErrorOf(PGconn* handle, const PGresult* raw) {
  // Only the primary message: the details quote the values of the row.
  const char* message = raw != nullptr ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  return std::string("PostgreSQL: ") + (message != nullptr ? message : PQerrorMessage(handle));
}

/// A lock that was not granted in time, two transactions that waited for each other, or a conflict that a later try
/// would not meet.
bool IsContention(const PGresult* raw) {
  const char* state = raw != nullptr ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
  if (state == nullptr) return false;
  const std::string_view code = state;
  return code == "55P03" || code == "40P01" || code == "40001";
}

[[noreturn]] void Throw(PGconn* handle, const PGresult* raw) {
  if (IsContention(raw)) throw Contended(ErrorOf(handle, raw));
  // A full disk, the class of input and output failures, and a database that takes no writes, such as a standby or
  // one whose transactions are read-only by default: the machine's trouble, not the request's.
  const char* code = raw != nullptr ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
  const std::string_view state = code != nullptr ? code : "";
  using enum DatabaseError::Cause;
  const auto cause = state == "53100"          ? DiskFull
                     : state == "25006"        ? ReadOnly
                     : state.starts_with("58") ? DiskFails
                                               : Other;
  throw DatabaseError(ErrorOf(handle, raw), cause);
}

bool Succeeded(const PGresult* raw) {
  const auto status = PQresultStatus(raw);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

Result Checked(PGconn* handle, PGresult* raw) {
  Result result(raw, PQclear);
  if (!Succeeded(raw)) Throw(handle, raw);
  return result;
}

Result Execute(const Handle& handle, const char* statements) {
  return Checked(handle.get(), PQexec(handle.get(), statements));
}

Handle Dial(const std::string& url, Access access) {
  // Checked apart, because libpq's complaint about a malformed address quotes it, password and all.
  if (!std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>(PQconninfoParse(url.c_str(), nullptr),
                                                                    PQconninfoFree)) {
    throw DatabaseError("PostgreSQL: the database address is malformed");
  }
  const char* keys[] = {"connect_timeout", "keepalives_idle", "tcp_user_timeout", "dbname", "client_encoding", nullptr};
  const char* values[] = {"5", "30", "30000", url.c_str(), "UTF8", nullptr};
  Handle handle(PQconnectdbParams(keys, values, 1), PQfinish);
  if (PQstatus(handle.get()) != CONNECTION_OK) {
    throw DatabaseError(DialFailure(handle.get()), DatabaseError::Cause::Unreachable);
  }
  // The idle time-out frees the locks of a server that froze while holding them. A write that waits long for a lock
  // gives up and is tried again after its commit, which frees the locks that it holds itself.
  // Bitmap scans are off: the queries here read few rows through an index, and unlike a plain index scan a bitmap
  // scan never marks the entries of deleted rows as dead. Over the leaderboards' moves, which are deleted as fast as
  // they are written, such entries would pile up until the next vacuum and slow every rank.
  // Compiling a statement to machine code costs milliseconds at each call, and a statement here runs in microseconds.
  // Yet a plan made once for all values guesses that a page reads a tenth of what its walk may reach: on a board of
  // ten million records it looked costly enough to be compiled, and a top page took 4 ms where it took 0.2 ms.
  Execute(handle,
          "SET client_min_messages = error; SET idle_in_transaction_session_timeout = '30s';"
          " SET lock_timeout = '200ms'; SET enable_bitmapscan = off; SET jit = off");
  // Reads are walks down indexes, whose plans suit every value: planned once, they need no setting around each. A
  // single read's round trip is a transaction of its own, which sees one snapshot throughout.
  if (!Writes(access)) {
    Execute(handle,
            "SET default_transaction_read_only = on; SET plan_cache_mode = force_generic_plan;"
            " SET default_transaction_isolation = 'repeatable read'");
  }
  return handle;
}

using RowsListener = std::function<void(std::vector<Row>)>;

/// A statement on its way, with its parameters as texts.
struct Pending {
  const char* Sql;
  std::vector<std::string> Values;
  std::vector<Oid> Types;
  bool OnePlan = false;
  /// Hears the rows, for a query that nobody waits for.
  RowsListener Then;
};

// Set for one statement only: a failure before the reset rolls the setting back with the transaction.
const Pending PlanOnce{.Sql = "SET plan_cache_mode = force_generic_plan"};
const Pending PlanEachCall{.Sql = "RESET plan_cache_mode"};

Pending MakePending(Sql sql, SqlValues values) {
  Pending pending{.Sql = sql.Text, .OnePlan = sql.OnePlan};
  for (const SqlValue& value : values) {
    const auto* text = std::get_if<std::string_view>(&value);
    pending.Values.push_back(text != nullptr ? std::string(*text) : std::to_string(std::get<std::int64_t>(value)));
    pending.Types.push_back(text != nullptr ? TextType : BigintType);
  }
  return pending;
}

/// Statements whose results nobody waits for go to the database together with the next one that is waited for, in
/// libpq's pipeline mode: a transaction's BEGIN, its savepoints, its locks and most of its writes cost no round trip of
/// their own. A single read sends no BEGIN and no COMMIT at all: the end of its one round trip ends its transaction.
class PostgresConnection final : public Connection {
 public:
  PostgresConnection(std::string url, Access access)
      : url_(std::move(url)), access_(access), handle_(Dial(url_, access)) {}

  Dialect Speaks() const override { return Dialect::Postgres; }

  std::vector<Row> Query(Sql sql, SqlValues values) override {
    ++statementsRun_;
    deferred_.push_back(MakePending(sql, values));
    return RowsOf(Send().get());
  }

  void QueryThen(Sql sql, SqlValues values, RowsListener then) override {
    ++statementsRun_;
    ++unheard_;
    deferred_.push_back(MakePending(sql, values));
    deferred_.back().Then = std::move(then);
  }

  void Execute(Sql sql, SqlValues values) override {
    ++statementsRun_;
    deferred_.push_back(MakePending(sql, values));
  }

  // Keyed by a hash: two names that share one only wait for each other now and then.
  void Lock(std::string_view name) override {
    Execute("SELECT pg_advisory_xact_lock(hashtextextended($1, 7350))", {name});
  }

  bool TryLock(std::string_view name) override {
    return Query("SELECT pg_try_advisory_xact_lock(hashtextextended($1, 7350))", {name}).at(0).Text(0) == "t";
  }

  void Flush() override {
    // What hears rows may send statements of its own, which may be queries sent without waiting too.
    while (!deferred_.empty() || !heard_.empty()) {
      if (!deferred_.empty()) Send();
      for (auto& [then, rows] : std::exchange(heard_, {})) then(std::move(rows));
    }
  }

  void RunScript(Sql script) override {
    Flush();
    constexpr std::string_view OrderedText = "ORDERED_TEXT";
    std::string text = script.Text;
    for (auto at = text.find(OrderedText); at != std::string::npos; at = text.find(OrderedText, at)) {
      text.replace(at, OrderedText.size(), "TEXT COLLATE \"C\"");
    }
    Server::Execute(handle_, text.c_str());
  }

  void Vacuum(Sql table) override {
    CollectOwedReply();
    Flush();
    // Without giving the empty pages at the end back to the system, which would lock everyone out of the table.
    Server::Execute(handle_, (std::string("VACUUM (TRUNCATE false) ") + table.Text).c_str());
  }

  // The notifications of one transaction arrive together and in order, but equal ones are merged: hence the number.
  void Publish(const std::string& event) override {
    for (std::string_view rest = event; !rest.empty();) {
      auto length = std::min(rest.size(), EventPieceBytes);
      while (length < rest.size() && (rest[length] & 0xC0) == 0x80) {
        --length;  // Never cut a character in two.
      }
      std::string piece = std::to_string(++piecesSent_) + (length < rest.size() ? MorePieces : LastPiece);
      piece += rest.substr(0, length);
      Execute("SELECT pg_notify('crownspire', $1)", {piece});
      rest.remove_prefix(length);
    }
  }

 private:
  void Begin(Access access) override {
    if (Writes(access) && !Writes(access_)) {
      throw std::logic_error("A connection for reading began to write");
    }
    try {
      CollectOwedReply();
    } catch (const DatabaseError&) {
      // Only the end of a read-only transaction was lost; a broken connection is dialled again below.
    }
    deferred_.clear();
    ForgetListeners();
    beginning_ = true;
    // Only a reading connection's settings make a round trip a read-only transaction with one snapshot.
    single_ = access == Access::SingleRead && !Writes(access_);
    if (single_) return;
    deferred_.push_back({.Sql = access == Access::Write           ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                : access == Access::SnapshotWrite ? "BEGIN ISOLATION LEVEL REPEATABLE READ"
                                                                  : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"});
  }

  void Commit() override {
    if (unheard_ > 0 || !heard_.empty() || (single_ && !deferred_.empty())) Flush();
    if (std::exchange(single_, false)) {
      beginning_ = false;
      return;  // Its round trip, if it made one, committed as it ended.
    }
    if (!Writes(access_) && beginning_) {
      deferred_.clear();  // Nothing was read, so nothing was begun.
      return;
    }
    if (!Writes(access_)) return EndReadWithoutWaiting("COMMIT");
    deferred_.push_back({.Sql = "COMMIT"});
    const Result result = Send();
    if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") {
      throw DatabaseError("PostgreSQL: the transaction was rolled back");
    }
  }

  void Rollback() noexcept override {
    deferred_.clear();
    ForgetListeners();
    try {
      CollectOwedReply();
    } catch (const DatabaseError&) {
      return;  // The connection is lost; the next transaction dials again.
    }
    const bool single = std::exchange(single_, false);
    if (std::exchange(beginning_, false) || single) return;
    if (!Writes(access_)) {
      // As a read's commit: a read that hands itself to the writers waits for no reply of its own.
      try {
        EndReadWithoutWaiting("ROLLBACK");
      } catch (const std::exception&) {
        deferred_.clear();  // The connection is lost; the next transaction dials again.
      }
      return;
    }
    PQclear(PQexec(handle_.get(), "ROLLBACK"));
  }

  /// What a read-only transaction saw is known already; its end is collected with the next transaction's reply.
  void EndReadWithoutWaiting(const char* end) {
    deferred_.push_back({.Sql = end});
    SendAll();
    owedReply_ = true;
  }

  /// Sends the waiting statements and gives the result of the last.
  Result Send() {
    // A second round trip would see another snapshot than the first.
    if (single_ && !beginning_) throw NeedsSnapshot{};
    const bool first = std::exchange(beginning_, false);
    std::vector<Pending> again;
    if (first) again = deferred_;
    try {
      SendAll();
      return Receive();
    } catch (const Contended&) {
      throw;
    } catch (const DatabaseError&) {
      // The connection broke while it was idle. Nothing has been done yet, so it is safe to start again.
      if (!first || PQstatus(handle_.get()) == CONNECTION_OK) throw;
      handle_ = Dial(url_, access_);
      statements_.clear();
      steps_.clear();
      owedReply_ = false;
      ForgetListeners();
      unheard_ =
          static_cast<int>(std::ranges::count_if(again, [](const Pending& pending) { return bool(pending.Then); }));
      deferred_ = std::move(again);
      SendAll();
      return Receive();
    }
  }

  void SendAll() {
    CollectOwedReply();
    steps_.clear();
    if (PQenterPipelineMode(handle_.get()) == 0) throw DatabaseError(ErrorOf(handle_.get(), nullptr));
    for (const Pending& pending : deferred_) {
      const bool planOnce = pending.OnePlan && Writes(access_);
      if (planOnce) SendOne(PlanOnce);
      SendOne(pending);
      if (planOnce) SendOne(PlanEachCall, true);
    }
    if (PQpipelineSync(handle_.get()) == 0) throw DatabaseError(ErrorOf(handle_.get(), nullptr));
    deferred_.clear();
  }

  void ForgetListeners() {
    heard_.clear();
    unheard_ = 0;
  }

  static std::vector<Row> RowsOf(const PGresult* result) {
    const int count = PQntuples(result);
    const int columns = PQnfields(result);
    std::vector<Row> rows(count);
    for (int index = 0; index < count; ++index) {
      std::vector<std::string>& cells = rows[index].Cells;
      cells.reserve(columns);
      for (int column = 0; column < columns; ++column) {
        cells.emplace_back(PQgetvalue(result, index, column), PQgetlength(result, index, column));
      }
    }
    return rows;
  }

  void SendOne(const Pending& pending, bool trailing = false) {
    // Prepared in the pipeline too, so that it comes after the statements ahead, such as a rollback to a savepoint.
    auto name = statements_.find(pending.Sql);
    if (name == statements_.end()) {
      name = statements_.emplace(pending.Sql, "statement" + std::to_string(++statementsMade_)).first;
      if (PQsendPrepare(handle_.get(), name->second.c_str(), pending.Sql, static_cast<int>(pending.Types.size()),
                        pending.Types.data()) == 0) {
        throw DatabaseError(ErrorOf(handle_.get(), nullptr));
      }
      steps_.push_back({.Prepared = pending.Sql, .Trailing = trailing});
    }
    std::vector<const char*> pointers;
    for (const std::string& value : pending.Values) pointers.push_back(value.c_str());
    if (PQsendQueryPrepared(handle_.get(), name->second.c_str(), static_cast<int>(pointers.size()), pointers.data(),
                            nullptr, nullptr, 0) == 0) {
      throw DatabaseError(ErrorOf(handle_.get(), nullptr));
    }
    steps_.push_back({.Trailing = trailing, .Then = pending.Then});
  }

  /// The result of each step sent, and then of the sync. The first failure is thrown.
  Result Receive() {
    Result last(nullptr, PQclear);
    Result failure(nullptr, PQclear);
    auto steps = std::exchange(steps_, {});
    auto answer = steps.size();
    while (answer > 0 && steps[answer - 1].Trailing) --answer;
    for (std::size_t index = 0; index < steps.size(); ++index) {
      while (PGresult* raw = PQgetResult(handle_.get())) {
        Result result(raw, PQclear);
        const bool succeeded = Succeeded(raw);
        // A statement whose preparation failed or was skipped is prepared again next time.
        if (!succeeded && steps[index].Prepared != nullptr) statements_.erase(steps[index].Prepared);
        if (!succeeded && PQresultStatus(raw) != PGRES_PIPELINE_ABORTED && !failure) {
          failure = std::move(result);
        } else if (succeeded && steps[index].Then) {
          heard_.emplace_back(std::move(steps[index].Then), RowsOf(raw));
          --unheard_;
        } else if (index + 1 == answer) {
          last = std::move(result);
        }
      }
      if (PQstatus(handle_.get()) != CONNECTION_OK) break;
    }
    const Result sync(PQgetResult(handle_.get()), PQclear);
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(handle_.get()) == 0) {
      throw DatabaseError(ErrorOf(handle_.get(), failure.get()));
    }
    if (failure) {
      // Whoever hears of the failure undoes all that was sent, which is all that the listeners would have heard of
      // since the last flush.
      ForgetListeners();
      Throw(handle_.get(), failure.get());
    }
    return last;
  }

  void CollectOwedReply() {
    if (std::exchange(owedReply_, false)) Receive();
  }

  std::string url_;
  Access access_;
  Handle handle_;
  /// A statement sent, or the preparation of one.
  struct Step {
    const char* Prepared = nullptr;
    /// Sent after the statement whose result is given back.
    bool Trailing = false;
    RowsListener Then;
  };

  std::unordered_map<const char*, std::string> statements_;
  int statementsMade_ = 0;
  std::vector<Pending> deferred_;
  /// What is on its way.
  std::vector<Step> steps_;
  /// The transaction's BEGIN has not been sent yet, or a single read has made no round trip yet.
  bool beginning_ = false;
  /// The transaction is a single read.
  bool single_ = false;
  bool owedReply_ = false;
  /// Rows that their listeners have yet to hear, and how many queries sent without waiting have yet to answer.
  std::vector<std::pair<RowsListener, std::vector<Row>>> heard_;
  int unheard_ = 0;
  std::uint64_t piecesSent_ = 0;
};

class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(std::string url, EventListener listener, ResumeListener resumed)
      : url_(std::move(url)), listener_(std::move(listener)), resumed_(std::move(resumed)) {
    Subscribe();
    thread_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        Listen();
      }
    });
  }

  std::unique_ptr<Connection> Connect(Access access) override {
    return std::make_unique<PostgresConnection>(url_, access);
  }

  PoolSize Pool() const override { return PoolOnThisMachine(); }

 private:
  void Subscribe() {
    Handle handle = Dial(url_, Access::Write);
    Execute(handle, "LISTEN crownspire");
    subscription_ = std::move(handle);
    event_.clear();
  }

  void Listen() {
    try {
      if (!subscription_) {
        std::this_thread::sleep_for(5 * ListenerTick);
        Subscribe();
        if (resumed_) resumed_();
      }
      ReadNotifications();
    } catch (const DatabaseError& error) {
      if (std::exchange(subscription_, Handle(nullptr, PQfinish))) {
        Log::Warning("Live chat is paused until the database is back. {}", error.what());
      }
    }
  }

  void ReadNotifications() {
    pollfd descriptor{PQsocket(subscription_.get()), POLLIN, 0};
    ::poll(&descriptor, 1, static_cast<int>(ListenerTick.count()));
    if (PQconsumeInput(subscription_.get()) == 0) throw DatabaseError(PQerrorMessage(subscription_.get()));
    using Notification = std::unique_ptr<PGnotify, decltype(&PQfreemem)>;
    while (const auto notification = Notification(PQnotifies(subscription_.get()), PQfreemem)) {
      TakePiece(notification->extra);
    }
  }

  void TakePiece(std::string_view piece) {
    const auto mark = piece.find_first_not_of("0123456789");
    if (mark == std::string_view::npos) return;
    event_ += piece.substr(mark + 1);
    if (piece[mark] != MorePieces) listener_(std::exchange(event_, {}));
  }

  std::string url_;
  EventListener listener_;
  ResumeListener resumed_;
  Handle subscription_{nullptr, PQfinish};
  std::string event_;
  std::jthread thread_;
};

}  // namespace

// Beside the pool, a server holds a connection for its slow lane, one for its housekeeping and one that listens for
// the other servers' events.
int PostgresConnectionsHeld() {
  const PoolSize pool = PoolOnThisMachine();
  return pool.Writers + pool.Readers + 3;
}

std::unique_ptr<Database> OpenPostgres(const std::string& url, EventListener listener, ResumeListener resumed) {
  return std::make_unique<PostgresDatabase>(url, std::move(listener), std::move(resumed));
}

}  // namespace Crownspire::Server
