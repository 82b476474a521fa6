#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/log.h"
#include "server/database/database.h"
#include "server/dispatch/error_response.h"
#include "server/dispatch/write_health.h"
#include "server/support/raw_connection.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

using testing::Not;

/// The lines logged at a level while it lives.
class LoggedLines {
 public:
  std::vector<std::string> At(Log::Level level) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [at, line] : lines_) {
      if (at == level) lines.push_back(line);
    }
    return lines;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
  const Log::Listener listener_{[this](Log::Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, line);
  }};
};

/// Makes a folder and the files in it read-only while it lives: for a user other than root by their modes, which root
/// passes by, and for root by mounting the folder read-only onto itself.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
      for (const auto& entry : fs::directory_iterator(path_)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
      }
      fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
      made_ = true;
    } else if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      mounted_ = true;
      made_ = ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  ~ReadOnlyFolder() { Undo(); }

  /// False for root where it may not mount.
  bool Made() const { return made_; }

  void Undo() {
    namespace fs = std::filesystem;
    if (mounted_) {
      ::umount2(path_.c_str(), MNT_DETACH);
    } else if (made_) {
      fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
      for (const auto& entry : fs::directory_iterator(path_)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
      }
    }
    mounted_ = made_ = false;
  }

 private:
  std::string path_;
  bool mounted_ = false;
  bool made_ = false;
};

/// A server whose database stops taking writes, as on a full disk, and takes them again.
class RefusedWrites : public ServerTest {
 protected:
  /// On SQLite the data folder goes away, as on a disk that dropped out, and comes back as it was. PostgreSQL makes
  /// every transaction read-only by default, as a standby's are.
  void RefuseWrites(bool refuse) {
    if (postgres_) {
      // The test's own connection keeps writing.
      Db().RunScript("SET default_transaction_read_only = off");
      if (refuse) {
        Db().RunScript("ALTER SYSTEM SET default_transaction_read_only = on");
      } else {
        Db().RunScript("ALTER SYSTEM RESET default_transaction_read_only");
      }
      Db().Query("SELECT pg_reload_conf()");
    } else if (refuse) {
      std::filesystem::rename(folder_.Path(), folder_.Path() + ".away");
    } else {
      std::filesystem::rename(folder_.Path() + ".away", folder_.Path());
    }
  }

  /// Stops the server and makes its database refuse writes when it starts again: on SQLite its data folder is
  /// read-only, and PostgreSQL's transactions are read-only by default.
  void StopAndRefuseWrites() {
    server_.reset();
    if (postgres_) return RefuseWrites(true);
    readOnly_.emplace(folder_.Path());
    if (!readOnly_->Made()) GTEST_SKIP() << "Root can't mount the data folder read-only here";
  }

  /// A score that differs from the last, so that it is written.
  int Write(const Session& player) { return Try(player, Score(PrestigeBoardId, ++score_)); }

  /// The status and the body of the health check.
  std::pair<int, std::string> Health() const {
    const RawConnection connection(server_->Port());
    connection.Write("GET /healthcheck HTTP/1.1\r\n\r\n");
    const std::string reply = connection.ReadReply();
    return {std::stoi(reply.substr(9, 3)), reply.substr(reply.find("\r\n\r\n") + 4)};
  }

  /// The lines that the server logs at the level given, from here on.
  std::vector<std::string> Logged(Log::Level level) { return lines_.At(level); }

  int score_ = 0;
  LoggedLines lines_;
  // Destroyed before the folder, and its server with it, so that the folder can be removed.
  std::optional<ReadOnlyFolder> readOnly_;
};
ON_BOTH_DATABASES(RefusedWrites);

TEST_P(RefusedWrites, TheHealthCheckSaysWhyUntilAWriteIsStoredAndTheSpellIsLoggedOnce) {
  const Session ann = Login("ann");
  ASSERT_EQ(Write(ann), Ok);
  EXPECT_EQ(Health(), std::pair(200, std::string("{}")));

  RefuseWrites(true);
  // PostgreSQL's connections take the new setting at their next statement after they have heard of it.
  int refused = 0;
  for (int tries = 0; refused == 0 && tries < 100; ++tries) {
    if (Write(ann) == 507) ++refused;
  }
  ASSERT_EQ(refused, 1);
  for (; refused < 19; ++refused) ASSERT_EQ(Write(ann), 507);
  // A write that a read hands on to the writers counts once.
  ASSERT_EQ(StatusOf(client_->SignIn("Newcomer", "open sesame")), 507);
  ++refused;
  const auto [status, body] = Health();
  EXPECT_EQ(status, 503);
  // Anyone may ask, so it names no path and quotes no database.
  EXPECT_THAT(body, HasSubstr(postgres_ ? "The database refuses writes: it takes no writes"
                                        : "The database refuses writes: the database file is gone from its folder"));
  EXPECT_THAT(body, Not(HasSubstr(folder_.Path())));
  EXPECT_THAT(body, Not(HasSubstr("PostgreSQL")));
  // Reads go on meanwhile.
  EXPECT_EQ(Do(ann, ListRecords{std::string(PrestigeBoardId)}).Records.size(), 1);

  RefuseWrites(false);
  // Until its settings reach the connection, the probe that the health check started may be refused too.
  int stored = 0;
  for (int tries = 0; stored == 0 && tries < 100; ++tries) {
    if (Write(ann) == Ok) ++stored;
  }
  ASSERT_EQ(stored, 1);
  EXPECT_EQ(Health(), std::pair(200, std::string("{}")));

  const auto errors = Logged(Log::Level::Error);
  ASSERT_EQ(errors.size(), 1) << testing::PrintToString(errors);
  EXPECT_THAT(errors[0], HasSubstr("The database refuses writes"));
  // The log has the database's own words, and what to do.
  if (postgres_) {
    EXPECT_THAT(errors[0], HasSubstr("read-only transaction"));
    EXPECT_THAT(errors[0], HasSubstr("Make the database writable again"));
  } else {
    EXPECT_THAT(errors[0], HasSubstr(folder_.Path() + "/crownspire.sqlite is gone from its folder"));
    EXPECT_THAT(errors[0], HasSubstr("Reconnect or remount the disk"));
  }
  auto ends = Logged(Log::Level::Warning);
  std::erase_if(ends, [](const std::string& line) { return line.find("takes writes again") == std::string::npos; });
  ASSERT_EQ(ends.size(), 1);
  // PostgreSQL may have stored a write or two before it refused them.
  if (!postgres_) {
    EXPECT_THAT(ends[0], HasSubstr("; 19 more were refused since the first"));
  }
}

TEST_P(RefusedWrites, ANewSpellIsLoggedAgainAndTheHealthCheckAloneFindsItsEnd) {
  const Session ann = Login("ann");
  for (int spell = 1; spell <= 2; ++spell) {
    RefuseWrites(true);
    PollUntil([&] { return Write(ann) == 507; });
    EXPECT_EQ(Health().first, 503);
    RefuseWrites(false);
    // No player writes: the health check's own write finds that the disk takes them again.
    PollUntil([&] { return Health().first == 200; });
    EXPECT_EQ(Logged(Log::Level::Error).size(), spell);
  }
  EXPECT_EQ(Write(ann), Ok);
}

TEST_P(RefusedWrites, TheHealthCheckSaysSoWhileTheDatabaseCantBeReached) {
  if (!postgres_) GTEST_SKIP() << "A SQLite file is always reached";
  const Session ann = Login("ann");
  EXPECT_EQ(Health().first, 200);
  postgres_->Stop();
  PollUntil([&] { return Write(ann) == 503; });
  const auto [status, body] = Health();
  EXPECT_EQ(status, 503);
  EXPECT_THAT(body, HasSubstr("The database can't be reached"));
  postgres_->Start();
  // Nobody else writes: the health check's own write finds it back.
  PollUntil([&] { return Health().first == 200; });
  EXPECT_EQ(Write(ann), Ok);
}

TEST_P(RefusedWrites, AServerThatStartsOnADatabaseThatRefusesWritesSaysSoAtOnce) {
  // PostgreSQL answers the health check's own write as on a full disk, while the server can still start.
  if (!postgres_) GTEST_SKIP() << "SQLite can't be made to refuse only some writes as a full disk would";
  Db().RunScript(
      "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'could not extend file: "
      "No space left on device' USING ERRCODE = 'disk_full'; END $$;"
      "CREATE TRIGGER refuse BEFORE INSERT ON migrations FOR EACH ROW EXECUTE FUNCTION refuse()");
  Restart();
  const auto [status, body] = Health();
  EXPECT_EQ(status, 503);
  EXPECT_THAT(body, HasSubstr("The database refuses writes: its disk is full"));
  Db().RunScript("DROP TRIGGER refuse ON migrations");
  PollUntil([&] { return Health().first == 200; });
}

TEST_P(RefusedWrites, AServerOnAnUpToDateDatabaseThatRefusesWritesStartsServesReadsAndSaysWhy) {
  const Session ann = Login("ann");
  ASSERT_EQ(Write(ann), Ok);
  StopAndRefuseWrites();
  if (IsSkipped()) return;
  Restart();
  const auto [status, body] = Health();
  EXPECT_EQ(status, 503);
  EXPECT_THAT(body, HasSubstr("The database refuses writes: it takes no writes"));
  EXPECT_EQ(Do(ann, ListRecords{std::string(PrestigeBoardId)}).Records.size(), 1);
  EXPECT_EQ(Write(ann), 507);

  if (postgres_) {
    RefuseWrites(false);
  } else {
    // SQLite's connections in one process share the index of its journal, which those that opened it in a read-only
    // folder opened read-only; the server takes writes again once it is started again.
    readOnly_->Undo();
    Restart();
  }
  PollUntil([&] { return Write(ann) == Ok; });
  EXPECT_EQ(Health(), std::pair(200, std::string("{}")));
}

/// A small disk of its own mounted on a folder while it lives, which a test can fill. Only root may mount it.
class SmallDisk {
 public:
  explicit SmallDisk(std::string path) : path_(std::move(path)) {
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=2m") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }

  /// Fills what is left of it.
  void Fill() const {
    std::ofstream out(path_ + "/filling", std::ios::binary | std::ios::app);
    const std::string block(4096, 'x');
    while (out.write(block.data(), std::ssize(block))) {
    }
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST_P(RefusedWrites, AServerOnAFullDiskStartsWhereItNeedsNoWriteAndOtherwiseSaysTheDiskIsFull) {
  if (postgres_) GTEST_SKIP() << "PostgreSQL's disk is its own";
  server_.reset();
  const SmallDisk disk(folder_.Path());
  if (!disk.Mounted()) GTEST_SKIP() << "Only root can mount a small disk to fill";
  Restart();
  const Session ann = Login("ann");
  ASSERT_EQ(Write(ann), Ok);
  server_.reset();
  disk.Fill();

  Restart();
  const auto [status, body] = Health();
  EXPECT_EQ(status, 503);
  EXPECT_THAT(body, HasSubstr("The database refuses writes: its disk is full"));
  EXPECT_EQ(Do(ann, ListRecords{std::string(PrestigeBoardId)}).Records.size(), 1);
  server_.reset();

  // As a server that deleted its journal as it stopped left it: SQLite can't make their files afresh, and says that
  // its disk fails.
  std::filesystem::remove(folder_.Path() + "/" + Server::SqliteFileName + "-wal");
  std::filesystem::remove(folder_.Path() + "/" + Server::SqliteFileName + "-shm");
  disk.Fill();
  try {
    Restart();
    ADD_FAILURE() << "The server started";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("refuses the writes that it needs as it starts: its disk is full. Free space"));
  }
}

TEST_P(RefusedWrites, AServerThatMustWriteAsItStartsAndCantSaysWhyAndWhatToDo) {
  struct Owed {
    const char* What;
    Server::Sql Change;
  };
  const Owed owed[] = {
      {"a change to the tables",
       "DROP INDEX identities_by_skeleton; DROP INDEX identities_by_name;"
       "ALTER TABLE identities DROP COLUMN name_skeleton;"
       "DELETE FROM migrations WHERE number = (SELECT MAX(number) FROM migrations)"},
      {"a name's key", "UPDATE identities SET key_rules = 0"},
      {"a key of the server's", "DELETE FROM server_keys WHERE name = 'login'"},
  };
  ASSERT_EQ(StatusOf(client_->SignIn("Newcomer", "open sesame")), Ok);
  for (const auto& [what, change] : owed) {
    SCOPED_TRACE(what);
    server_.reset();
    // Made afresh, as the server left it.
    if (readOnly_) readOnly_.reset();
    if (postgres_) RefuseWrites(false);
    Restart();
    server_.reset();
    Db().Transaction(Server::Access::Write, [&] { Db().RunScript(change); });
    CloseDb();
    StopAndRefuseWrites();
    if (IsSkipped()) return;
    try {
      Restart();
      ADD_FAILURE() << "The server started";
    } catch (const std::exception& error) {
      const std::string line = error.what();
      EXPECT_THAT(line,
                  HasSubstr("The server can't start: the database refuses the writes that it needs as it starts: "));
      if (postgres_) {
        EXPECT_THAT(line, HasSubstr("with default_transaction_read_only on. Turn default_transaction_read_only off"));
      } else {
        EXPECT_THAT(line, HasSubstr("the data folder or the database file in it is read-only. Make them writable"));
      }
      EXPECT_THAT(line, HasSubstr("then start the server again"));
      EXPECT_EQ(line.find('\n'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace Crownspire::Testing

namespace Crownspire::Testing {
namespace {

TEST(WriteHealth, TellsTheLatestReasonAndLogsEachReasonOfASpellOnce) {
  LoggedLines lines;
  Server::WriteHealth health;
  constexpr const char* Gone = "the database file is gone from its folder";
  const std::string_view free = "Free space on the disk that holds it", reconnect = "Reconnect or remount the disk";
  health.Refused("its disk is full", "SQLite: database or disk is full", free);
  health.Refused(Gone, "SQLite: /data/crownspire.sqlite is gone from its folder", reconnect, 3);
  health.Refused("its disk is full", "SQLite: database or disk is full", free);
  health.Refused(Gone, "SQLite: /data/crownspire.sqlite is gone from its folder", reconnect);
  EXPECT_EQ(health.Trouble(), std::string("The database refuses writes: ") + Gone);

  const auto errors = lines.At(Log::Level::Error);
  ASSERT_EQ(errors.size(), 2) << testing::PrintToString(errors);
  EXPECT_THAT(errors[0], HasSubstr("database or disk is full. Free space on the disk that holds it"));
  EXPECT_THAT(errors[1], HasSubstr("for another reason now: SQLite: /data/crownspire.sqlite is gone from its folder. "
                                   "Reconnect or remount the disk"));
  health.Stored();
  EXPECT_EQ(health.Trouble(), std::nullopt);
  EXPECT_THAT(lines.At(Log::Level::Warning), ElementsAre(HasSubstr("; 5 more were refused since the first")));
}

TEST(WriteHealth, OnlyAWriteThatTheDiskRefusesBeginsASpell) {
  Server::WriteHealth health;
  const auto fail = [&](bool writing) {
    try {
      throw Server::DatabaseError("SQLite: disk I/O error", Server::DatabaseError::Cause::DiskFails);
    } catch (const std::exception&) {
      return Server::ResponseToCurrentException({.Health = &health, .Writing = writing});
    }
  };
  EXPECT_EQ(fail(false).Status, 507);
  EXPECT_EQ(health.Trouble(), std::nullopt) << "a read that failed on the disk";
  EXPECT_EQ(fail(true).Status, 507);
  EXPECT_NE(health.Trouble(), std::nullopt);
}

}  // namespace
}  // namespace Crownspire::Testing
