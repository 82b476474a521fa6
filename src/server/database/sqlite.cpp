#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/files.h"
#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

constexpr int BusyTimeoutMs = 10000;

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Opens a database file, with the library set up first: by default it counts every allocation under one lock for the
/// whole process, which readers on several threads then wait for at every step of a statement.
int Open(const std::filesystem::path& file, sqlite3** opened) {
  [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  return sqlite3_open_v2(file.c_str(), opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
}

/// Which file a path names, as the system knows it: the same path on a disk that dropped out and came back, or on a
/// folder that was replaced, names another.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

class SqliteConnection final : public Connection {
 public:
  /// `reopened` counts the times that a connection found another file at the path and opened that one.
  SqliteConnection(std::filesystem::path file, const EventListener& listener, Access access,
                   std::atomic<std::uint64_t>& reopened)
      : file_(std::move(file)), listener_(listener), access_(access), reopened_(reopened) {
    Connect();
  }

  Dialect Speaks() const override { return Dialect::Sqlite; }

  std::vector<Row> Query(Sql sql, SqlValues values) override {
    ++statementsRun_;
    sqlite3_stmt* statement = Prepared(sql);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);
    int index = 0;
    for (const SqlValue& value : values) Bind(statement, ++index, value);
    std::vector<Row> rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
      rows.push_back(ReadRow(statement));
    }
    return rows;
  }

  // SQLite needs no help with ORDERED_TEXT: any type with TEXT in its name is a text, and texts sort bytewise.
  void RunScript(Sql script) override { Check(sqlite3_exec(handle_.get(), script.Text, nullptr, nullptr, nullptr)); }

  void Execute(Sql sql, SqlValues values) override { Query(sql, values); }

  void QueryThen(Sql sql, SqlValues values, std::function<void(std::vector<Row>)> then) override {
    then(Query(sql, values));
  }

  // The database's writes are one at a time already: its one writing connection makes them.
  void Lock(std::string_view) override {}
  void Vacuum(Sql) override {}
  // One writer writes at a time anyway.
  bool TryLock(std::string_view) override { return true; }

  void Flush() override {}

  void Publish(const std::string& event) override { events_.push_back(event); }

 private:
  void Connect() {
    const std::uint64_t reopened = reopened_.load();
    identity_.reset();
    statements_.clear();
    if (handle_) {
      // What the old file's journal holds stays there: closing it would copy the journal into a file that is gone,
      // and then delete the journal by its name, which the new file's journal has now.
      sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      handle_.reset();
    }
    sqlite3* opened = nullptr;
    const int status = Open(file_, &opened);
    handle_.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
    // The journal and its index stay beside the file when the server stops, so that a server which starts on a full
    // disk or a read-only folder can read the data still, rather than fail to make them afresh. A size limit makes the
    // last connection to close, once it has copied the journal into the file, empty it: left holding pages, it would
    // be read over the file again, such as over a copy of it put back from a backup.
    int persist = 1;
    sqlite3_file_control(opened, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
        "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16000; PRAGMA journal_size_limit = 67108864;");
    if (!Writes(access_)) RunScript("PRAGMA query_only = ON");
    // Taken from the path, just after the open: a descriptor of our own would have to be closed again, and closing
    // any descriptor of the file drops the locks that this process's connections hold on it.
    identity_ = IdentityOf(file_);
    seen_ = reopened;
  }

  /// A file whose folder went away, on a disk that dropped out, takes writes still, but they are lost with it. So each
  /// write first checks that the file is still the one at the path, and is refused as on a full disk while there is
  /// none; once there is one again, such as the same folder back from the disk, the writer opens it afresh, since the
  /// old descriptor may be of no use even where the file is the same, and the readers follow at their next read.
  void FollowTheFile(bool writing) {
    if (writing) {
      const auto there = IdentityOf(file_);
      if (!there) {
        gone_ = true;
        throw Gone();
      }
      if (gone_ || there != identity_) {
        Connect();
        gone_ = false;
        seen_ = ++reopened_;
      }
    } else if (seen_ != reopened_.load(std::memory_order_relaxed)) {
      Connect();
    }
  }

  void Begin(Access access) override {
    if (Writes(access)) {
      // Two writing connections would wait out each other's lock, and give up after the busy time-out.
      if (!Writes(access_)) throw std::logic_error("A connection for reading began to write");
      FollowTheFile(true);
      Query("BEGIN IMMEDIATE", {});
      writing_ = true;
    } else {
      FollowTheFile(false);
      Query("BEGIN", {});
      writing_ = false;
    }
  }

  void Commit() override {
    Query("COMMIT", {});
    // The folder may have gone while the transaction ran, and the commit with it: then it is refused, to be sent
    // again, and the next write opens whatever file is at the path by then. What it would have published is dropped
    // with it.
    if (std::exchange(writing_, false) && IdentityOf(file_) != identity_) {
      gone_ = true;
      events_.clear();
      throw Gone();
    }
    for (std::string& event : std::exchange(events_, {})) listener_(std::move(event));
  }

  DatabaseError Gone() const {
    return DatabaseError("SQLite: " + file_.string() +
                             " is gone from its folder, as when the folder's disk drops out; writes are stored "
                             "again once it is back",
                         DatabaseError::Cause::FileGone);
  }

  void Rollback() noexcept override {
    events_.clear();
    writing_ = false;
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

  int Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
      throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(handle_.get()), CauseOf(status));
    }
    return status;
  }

  /// SQLite tells a full disk as a failure of the disk where it meets it in its journal's index, and a read-only
  /// folder as a file it can't open; the system's own error tells them apart.
  DatabaseError::Cause CauseOf(int status) const {
    using enum DatabaseError::Cause;
    const int primary = status & 0xff;
    if (primary == SQLITE_FULL) return DiskFull;
    if (primary == SQLITE_READONLY) return ReadOnly;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return Other;
    const int system = sqlite3_system_errno(handle_.get());
    if (system == ENOSPC || system == EDQUOT) return DiskFull;
    if (system == EROFS || system == EACCES || system == EPERM) return ReadOnly;
    return DiskFails;
  }

  sqlite3_stmt* Prepared(Sql sql) {
    auto found = statements_.find(sql.Text);
    if (found == statements_.end()) {
      std::string text = sql.Text;
      std::ranges::replace(text, '$', '?');
      sqlite3_stmt* statement = nullptr;
      Check(sqlite3_prepare_v3(handle_.get(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
      found = statements_.emplace(sql.Text, Statement(statement, sqlite3_finalize)).first;
    }
    return found->second.get();
  }

  void Bind(sqlite3_stmt* statement, int index, const SqlValue& value) const {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      const char* bytes = text->empty() ? "" : text->data();
      Check(sqlite3_bind_text64(statement, index, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value)));
    }
  }

  static Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    const int columns = sqlite3_column_count(statement);
    row.Cells.reserve(columns);
    for (int column = 0; column < columns; ++column) {
      // The size is asked for after the text, which is when SQLite knows it.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.Cells.emplace_back(text != nullptr ? text : "",
                             text != nullptr ? sqlite3_column_bytes(statement, column) : 0);
    }
    return row;
  }

  std::filesystem::path file_;
  const EventListener& listener_;
  Access access_;
  std::atomic<std::uint64_t>& reopened_;
  /// The count of `reopened_` when this connection last opened the file.
  std::uint64_t seen_ = 0;
  std::optional<FileIdentity> identity_;
  /// The writer has found no file at the path since it last opened it.
  bool gone_ = false;
  /// The open transaction writes.
  bool writing_ = false;
  Handle handle_{nullptr, sqlite3_close};
  std::unordered_map<const char*, Statement> statements_;
  std::vector<std::string> events_;
};

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(std::filesystem::path file, EventListener listener)
      : file_(std::move(file)), listener_(std::move(listener)) {
    // Made here to be private; SQLite gives its side files the same mode. An existing file is not opened, because
    // closing it would drop the locks that this process holds on it.
    const int descriptor = ::open(file_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
  }

  std::unique_ptr<Connection> Connect(Access access) override {
    return std::make_unique<SqliteConnection>(file_, listener_, access, reopened_);
  }

  // Reads share the file and take no lock; writes have one connection, which shares its commits.
  PoolSize Pool() const override {
    return {.Writers = 1, .Readers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 8U))};
  }

 private:
  std::filesystem::path file_;
  EventListener listener_;
  std::atomic<std::uint64_t> reopened_{0};
};

bool IsDamage(int status) {
  return (status & 0xff) == SQLITE_NOTADB || (status & 0xff) == SQLITE_CORRUPT;
}

// Reads every page, which takes a moment for a large file but is the only way to find a cut-off one.
bool IsDamaged(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return false;
  sqlite3* opened = nullptr;
  int status = Open(file, &opened);
  const Handle handle(opened, sqlite3_close);
  if (status != SQLITE_OK) return IsDamage(status);
  // Closing would copy the journal into the file, which is to be kept as it was found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(opened, BusyTimeoutMs);
  sqlite3_stmt* prepared = nullptr;
  status = sqlite3_prepare_v2(opened, "PRAGMA quick_check", -1, &prepared, nullptr);
  const Statement statement(prepared, sqlite3_finalize);
  if (status != SQLITE_OK) return IsDamage(status);
  status = sqlite3_step(prepared);
  if (status != SQLITE_ROW) return IsDamage(status);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
  return verdict == nullptr || std::string_view(verdict) != "ok";
}

}  // namespace

std::optional<std::string> SetAsideIfDamaged(const std::filesystem::path& file) {
  if (!IsDamaged(file)) return std::nullopt;
  const std::string aside = Files::SetAside(file);
  // The journal goes with it, under the name SQLite looks for, so the two can still be opened together.
  std::error_code ignored;
  std::filesystem::rename(file.string() + "-wal", aside + "-wal", ignored);
  std::filesystem::remove(file.string() + "-shm", ignored);
  return aside;
}

std::unique_ptr<Database> OpenSqlite(const std::filesystem::path& file, EventListener listener) {
  return std::make_unique<SqliteDatabase>(file, std::move(listener));
}

}  // namespace Crownspire::Server
