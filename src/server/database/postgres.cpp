#include <libpq-fe.h>
#include <poll.h>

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

using Handle = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result Checked(PGconn* handle, PGresult* raw) {
  Result result(raw, PQclear);
  const auto status = PQresultStatus(raw);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    // Only the primary message: the details quote the values of the row.
    const char* message = PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY);
    // A full disk, and the class of input and output failures: the machine's trouble, not the request's.
    const char* code = PQresultErrorField(raw, PG_DIAG_SQLSTATE);
    const std::string_view state = code != nullptr ? code : "";
    const bool disk = state == "53100" || state.starts_with("58");
    throw DatabaseError(std::string("PostgreSQL: ") + (message != nullptr ? message : PQerrorMessage(handle)),
                        disk ? DatabaseError::Cause::Disk : DatabaseError::Cause::Other);
  }
  return result;
}

Result Execute(const Handle& handle, const char* statements) {
  return Checked(handle.get(), PQexec(handle.get(), statements));
}

Handle Dial(const std::string& url) {
  // Checked apart, because libpq's complaint about a malformed address quotes it, password and all.
  if (!std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>(PQconninfoParse(url.c_str(), nullptr),
                                                                    PQconninfoFree)) {
    throw DatabaseError("PostgreSQL: the database address is malformed");
  }
  const char* keys[] = {"connect_timeout", "keepalives_idle", "tcp_user_timeout", "dbname", "client_encoding", nullptr};
  const char* values[] = {"5", "30", "30000", url.c_str(), "UTF8", nullptr};
  Handle handle(PQconnectdbParams(keys, values, 1), PQfinish);
  if (PQstatus(handle.get()) != CONNECTION_OK) {
    throw DatabaseError(std::string("PostgreSQL: ") + PQerrorMessage(handle.get()));
  }
  // The time-out frees the write lock from a server that froze while holding it.
  Execute(handle, "SET client_min_messages = error; SET idle_in_transaction_session_timeout = '30s'");
  return handle;
}

class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(std::string url) : url_(std::move(url)), handle_(Dial(url_)) {}

  std::vector<Row> Query(Sql sql, SqlValues values) override {
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
    texts.reserve(values.size());
    for (const SqlValue& value : values) {
      const auto* text = std::get_if<std::string_view>(&value);
      texts.push_back(text != nullptr ? std::string(*text) : std::to_string(std::get<std::int64_t>(value)));
      pointers.push_back(texts.back().c_str());
    }
    const char* name = Prepared(sql, values).c_str();
    const Result result = Checked(handle_.get(), PQexecPrepared(handle_.get(), name, static_cast<int>(values.size()),
                                                                pointers.data(), nullptr, nullptr, 0));
    std::vector<Row> rows;
    for (int index = 0; index < PQntuples(result.get()); ++index) {
      Row& row = rows.emplace_back();
      for (int column = 0; column < PQnfields(result.get()); ++column) {
        row.Cells.emplace_back(PQgetvalue(result.get(), index, column));
      }
    }
    return rows;
  }

  void RunScript(Sql script) override {
    constexpr std::string_view OrderedText = "ORDERED_TEXT";
    std::string text = script.Text;
    for (auto at = text.find(OrderedText); at != std::string::npos; at = text.find(OrderedText, at)) {
      text.replace(at, OrderedText.size(), "TEXT COLLATE \"C\"");
    }
    Execute(handle_, text.c_str());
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
      Query("SELECT pg_notify('crownspire', $1)", {piece});
      rest.remove_prefix(length);
    }
  }

 private:
  void Begin(Access access) override {
    // The lock gives PostgreSQL the same single writer that SQLite has.
    const char* begin = access == Access::Write
                            ? "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(7350)"
                            : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    try {
      Execute(handle_, begin);
    } catch (const DatabaseError&) {
      // The connection broke while it was idle. Nothing has been done yet, so it is safe to start again.
      handle_ = Dial(url_);
      statements_.clear();
      Execute(handle_, begin);
    }
  }

  void Commit() override {
    if (std::string_view(PQcmdStatus(Execute(handle_, "COMMIT").get())) != "COMMIT") {
      throw DatabaseError("PostgreSQL: the transaction was rolled back");
    }
  }

  void Rollback() noexcept override { PQclear(PQexec(handle_.get(), "ROLLBACK")); }

  const std::string& Prepared(Sql sql, SqlValues values) {
    auto found = statements_.find(sql.Text);
    if (found == statements_.end()) {
      std::vector<Oid> types;
      for (const SqlValue& value : values) {
        types.push_back(std::holds_alternative<std::int64_t>(value) ? BigintType : TextType);
      }
      const std::string name = "statement" + std::to_string(statements_.size());
      Checked(handle_.get(),
              PQprepare(handle_.get(), name.c_str(), sql.Text, static_cast<int>(types.size()), types.data()));
      found = statements_.emplace(sql.Text, name).first;
    }
    return found->second;
  }

  std::string url_;
  Handle handle_;
  std::unordered_map<const char*, std::string> statements_;
  std::uint64_t piecesSent_ = 0;
};

class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(std::string url, EventListener listener) : url_(std::move(url)), listener_(std::move(listener)) {
    Subscribe();
    thread_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        Listen();
      }
    });
  }

  std::unique_ptr<Connection> Connect() override { return std::make_unique<PostgresConnection>(url_); }

 private:
  void Subscribe() {
    Handle handle = Dial(url_);
    Execute(handle, "LISTEN crownspire");
    subscription_ = std::move(handle);
    event_.clear();
  }

  void Listen() {
    try {
      if (!subscription_) {
        std::this_thread::sleep_for(5 * ListenerTick);
        Subscribe();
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
  Handle subscription_{nullptr, PQfinish};
  std::string event_;
  std::jthread thread_;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url, EventListener listener) {
  return std::make_unique<PostgresDatabase>(url, std::move(listener));
}

}  // namespace Crownspire::Server
