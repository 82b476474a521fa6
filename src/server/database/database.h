#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Crownspire::Server {

class DatabaseError : public std::runtime_error {
 public:
  enum class Cause {
    Other,
    /// The database can't be reached, as when its server is down.
    Unreachable,
    /// The disk under the database is full.
    DiskFull,
    /// The disk under the database fails.
    DiskFails,
    /// The database takes no writes: a read-only file or folder, a standby, or transactions read-only by default.
    ReadOnly,
    /// The database's file is gone from its folder, as when the folder's disk drops out.
    FileGone,
  };

  explicit DatabaseError(const std::string& message, Cause cause = Cause::Other)
      : std::runtime_error(message), cause_(cause) {}

  Cause Why() const { return cause_; }
  /// The database refuses writes for want of a disk that takes them.
  bool IsDiskFailure() const {
    return cause_ == Cause::DiskFull || cause_ == Cause::DiskFails || cause_ == Cause::ReadOnly ||
           cause_ == Cause::FileGone;
  }

 private:
  Cause cause_;
};

/// Another transaction held a lock for too long, or the two waited for each other. Trying again after the end of this
/// transaction will do.
class Contended : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

/// A `SingleRead` asked for a second round trip. Nothing that it read was answered yet: run it again as a `Read`.
struct NeedsSnapshot {};

/// A statement that both databases understand, with parameters $1, $2, ... Only a literal converts to it, so nothing
/// that a player sent can ever become SQL.
struct Sql {
  consteval Sql(const char* text) : Text(text) {}
  const char* Text;
  /// See `OnePlan`.
  bool OnePlan = false;
};

/// A statement whose plan is the same for every value, as a walk down indexes is, planned once for all of them.
/// PostgreSQL otherwise plans such a statement afresh for each call whenever its plan for any value looks dearer than
/// those that it made for the first calls on the connection, as it does once the tables have grown since.
consteval Sql OnePlan(Sql sql) {
  sql.OnePlan = true;
  return sql;
}

using SqlValue = std::variant<std::int64_t, std::string_view>;
using SqlValues = std::initializer_list<SqlValue>;

/// One row of a result. NULL reads as an empty text or as zero.
struct Row {
  std::vector<std::string> Cells;

  const std::string& Text(std::size_t column) const { return Cells.at(column); }
  /// Throws a `DatabaseError` for a cell that holds no whole number that fits.
  std::int64_t Int(std::size_t column) const;
};

/// A read sees the database as it was when it began, throughout. A single read does so too, but is meant to need one
/// round trip: on PostgreSQL it then goes without a BEGIN and a COMMIT of its own, and where it asks for a second, it
/// throws `NeedsSnapshot`. A write sees what was committed before each of its statements; a snapshot write sees the
/// database as it was when it began, throughout, and meets `Contended` where another commit since then changed what it
/// writes.
enum class Access { Read, SingleRead, Write, SnapshotWrite };

constexpr bool Writes(Access access) {
  return access == Access::Write || access == Access::SnapshotWrite;
}

/// Runs a write on the writers' connection and returns once it is durable, so that only one connection writes.
class Connection;
using WriteThrough = std::function<void(const std::function<void(Connection&)>&)>;

/// Rows that one transaction of `DeleteInBatches` deletes at most: few enough that the writes behind it wait little.
constexpr std::int64_t RowsPerBatch = 5'000;
/// Runs `deleteBatch`, which returns how many rows it deleted, through `write`, each time in a transaction of its own,
/// until it deletes fewer than `RowsPerBatch`.
void DeleteInBatches(const WriteThrough& write, const std::function<std::size_t(Connection&)>& deleteBatch);

/// Which database a connection talks to, for the few statements that one of them can make cheaper than both can.
enum class Dialect { Sqlite, Postgres };

/// A connection, for one thread at a time. A rule that checks and then writes first locks what it checks, with `Lock`.
/// Connections made for reading refuse to write.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual Dialect Speaks() const = 0;
  virtual std::vector<Row> Query(Sql sql, SqlValues values = {}) = 0;
  /// Sends a query without waiting for it. `then` hears its rows at the next `Flush`, or before the commit at the
  /// latest, and may run statements of its own; on SQLite it hears them at once. Meanwhile the rows are only kept.
  virtual void QueryThen(Sql sql, SqlValues values, std::function<void(std::vector<Row>)> then) = 0;
  /// Runs a statement whose result nobody reads. It may travel with the next one, and so fail there.
  virtual void Execute(Sql sql, SqlValues values = {}) = 0;
  /// Holds everyone else's writes to one thing, such as "clan:ID", off until the transaction ends. Throws `Contended`
  /// when the wait is long, perhaps only at the next statement.
  virtual void Lock(std::string_view name) = 0;
  /// The same without waiting: false when someone else holds it.
  virtual bool TryLock(std::string_view name) = 0;
  /// Runs the statements that are waiting, and what hears the rows of queries sent without waiting, and throws if one
  /// failed.
  virtual void Flush() = 0;
  /// Runs several statements. The column type ORDERED_TEXT in them is a text that sorts bytewise.
  virtual void RunScript(Sql script) = 0;
  /// Frees the space of a table's deleted rows and of their index entries, outside any transaction. SQLite frees them
  /// as they are deleted; PostgreSQL keeps them until a vacuum, and its scans walk over them meanwhile.
  virtual void Vacuum(Sql table) = 0;
  /// Hands a text to the listener of every server, if and when the open transaction commits.
  virtual void Publish(const std::string& event) = 0;

  /// How many statements this connection has run or sent on their way, so that a caller can tell whether some work
  /// wrote anything.
  std::uint64_t Statements() const { return statementsRun_; }

  std::optional<Row> QueryOne(Sql sql, SqlValues values = {});
  /// The first column of the first row, or zero.
  std::int64_t QueryInt(Sql sql, SqlValues values = {});
  /// Commits durably when the work returns, and rolls back when it throws.
  void Transaction(Access access, const std::function<void()>& work);
  /// The same, begun again while it meets contention: for work that nobody else would try again.
  void PatientTransaction(Access access, const std::function<void()>& work);

 protected:
  std::uint64_t statementsRun_ = 0;

 private:
  virtual void Begin(Access access) = 0;
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;
};

/// How many connections of each kind a server keeps.
struct PoolSize {
  int Writers;
  int Readers;
};

/// Where the data is kept. It must outlive its connections.
class Database {
 public:
  virtual ~Database() = default;
  virtual std::unique_ptr<Connection> Connect(Access access) = 0;
  virtual PoolSize Pool() const = 0;
};

/// Receives published events in the order of their commits, on a thread that is not the caller's.
using EventListener = std::function<void(std::string event)>;

std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file, EventListener listener);
/// When the file is not a database or its pages are damaged, renames it and its journal to a free name beside it and
/// returns that name. Call it before the file's first connection.
std::optional<std::string> SetAsideIfDamaged(const std::filesystem::path& file);
/// Called on the listener's thread once it listens again after the database was away, with no event missed from then
/// on. What was published meanwhile is lost to it, so whatever the events keep up to date is read afresh here.
using ResumeListener = std::function<void()>;
std::unique_ptr<Database> OpenPostgres(const std::string& url, EventListener listener, ResumeListener resumed = {});
/// The connections to PostgreSQL that a server on this machine holds at most.
int PostgresConnectionsHeld();

}  // namespace Crownspire::Server
