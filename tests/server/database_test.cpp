/*
 * Checks what the database layer promises on SQLite and PostgreSQL: which failures it tells apart,
 * who may write, what a reader sees and when queued queries are heard. Each test opens a database
 * of its own in a temporary folder or cluster, connects with an access mode and works through
 * Transaction, which commits when its function returns and undoes the work when it throws. The
 * SQLite tests also move, copy or remove the files underneath open connections. The tests of
 * queued queries at the end run on both databases.
 */
#include "server/database/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "base/files.h"
#include "server/support/postgres_cluster.h"

namespace Crownspire::Server {
namespace {

TEST(Database, AFullDiskIsToldApartFromOtherFailures) {
  const Files::TemporaryFolder folder;
  const auto database = OpenSqlite(folder.Path() + "/test.sqlite3", [](std::string) {});
  const auto connection = database->Connect(Server::Access::Write);
  // The table has to exist before the limit is set, as creating it takes a page too.
  connection->RunScript("CREATE TABLE filler(x TEXT)");
  // The file may grow no further than it is, as on a disk with no space left.
  connection->RunScript("PRAGMA max_page_count = 1");

  // Reduces the outcome of a write to one word: "none" if it went through, otherwise whether the
  // error counts as a failure of the disk. Any other type of exception passes through and fails
  // the test.
  const auto causeOf = [&](const std::function<void()>& work) {
    try {
      connection->Transaction(Access::Write, work);
    } catch (const DatabaseError& error) {
      return error.IsDiskFailure() ? "disk" : "other";
    }
    return "none";
  };
  EXPECT_STREQ(causeOf([&] { connection->Query("INSERT INTO filler VALUES ($1)", {std::string(100000, 'x')}); }),
               "disk");
  // A missing table fails under the same limit, so the cause is read from the error itself and not
  // from the state of the file.
  EXPECT_STREQ(causeOf([&] { connection->Query("INSERT INTO nowhere VALUES (1)"); }), "other");
}

TEST(Database, OnSqliteAStoppedDatabaseKeepsAnEmptyJournalSoThatABackupPutBackIsReadAsItIs) {
  const Files::TemporaryFolder folder;
  const std::string file = folder.Path() + "/test.sqlite3";
  // Opens the file anew, as a server does at its start, so that whatever lies in the journal would
  // be read with it.
  const auto rows = [&] {
    const auto database = OpenSqlite(file, [](std::string) {});
    return database->Connect(Access::Read)->QueryInt("SELECT COUNT(*) FROM t");
  };
  // The connection and the database are closed when this returns, so the file is at rest before it
  // is copied or looked at. Every row has a commit of its own, which gives the journal plenty to
  // hold.
  const auto write = [&](int count) {
    const auto database = OpenSqlite(file, [](std::string) {});
    const auto writer = database->Connect(Access::Write);
    writer->RunScript("CREATE TABLE IF NOT EXISTS t (x TEXT)");
    for (int row = 0; row < count; ++row) {
      writer->Transaction(Access::Write, [&] { writer->Query("INSERT INTO t VALUES ($1)", {std::string(1000, 'x')}); });
    }
  };
  write(50);
  std::filesystem::copy_file(file, folder.Path() + "/backup");
  write(50);
  ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
  // SQLite applies the commits it finds in a "-wal" file to the database beside it. If the second
  // 50 rows were still in there, they could be mixed into the backup put back below, which holds
  // the first 50 only.
  EXPECT_EQ(std::filesystem::file_size(file + "-wal"), 0u);
  std::filesystem::copy_file(folder.Path() + "/backup", file, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(rows(), 50);
}

TEST(Database, OnSqliteOnlyTheWritersConnectionTakesTheWriteLock) {
  const Files::TemporaryFolder folder;
  const auto database = OpenSqlite(folder.Path() + "/test.sqlite3", [](std::string) {});
  const auto writer = database->Connect(Access::Write);
  writer->RunScript("CREATE TABLE t (x BIGINT)");
  const auto reader = database->Connect(Access::Read);

  // Asking a read connection for a write transaction is a mistake in the calling code and throws a
  // logic_error, even with nothing to write. A write smuggled into a read transaction is refused
  // as a DatabaseError.
  EXPECT_THROW(reader->Transaction(Access::Write, [] {}), std::logic_error);
  EXPECT_THROW(reader->Transaction(Access::Read, [&] { reader->Query("INSERT INTO t VALUES (1)"); }), DatabaseError);
  // A reader in the middle of its transaction holds up no write.
  reader->Transaction(Access::Read, [&] {
    // This count starts the reader's snapshot. The writer then commits while it is open, and the
    // new row shows only in the count after the transaction.
    EXPECT_EQ(reader->QueryInt("SELECT COUNT(*) FROM t"), 0);
    writer->Transaction(Access::Write, [&] { writer->Query("INSERT INTO t VALUES (2)"); });
  });
  EXPECT_EQ(reader->QueryInt("SELECT COUNT(*) FROM t"), 1);
}

TEST(Database, OnSqliteAFileWhoseFolderWentAwayRefusesWritesUntilItIsBackAndLosesNone) {
  const struct {
    const char* Name;
    std::function<void(const std::string&folder, const std::string&away)> Leave, Return;
  } cases[] = {
      // As a removable disk that drops out: the file that the connections hold is gone for good, and what comes back
      // is another file with the same data.
      {"removed, and back as a copy",
       [](const std::string& folder, const std::string& away) {
         std::filesystem::create_directory(away);
         // The journal is copied along, because a committed row may so far be in it alone.
         for (const char* name : {"test.sqlite3", "test.sqlite3-wal"}) {
           std::filesystem::copy_file(folder + "/" + name, away + "/" + name);
         }
         std::filesystem::remove_all(folder);
       },
       [](const std::string& folder, const std::string& away) { std::filesystem::rename(away, folder); }},
      {"renamed away and back",
       [](const std::string& folder, const std::string& away) { std::filesystem::rename(folder, away); },
       [](const std::string& folder, const std::string& away) { std::filesystem::rename(away, folder); }},
  };
  for (const auto& [name, leave, comeBack] : cases) {
    SCOPED_TRACE(name);
    const Files::TemporaryFolder parent;
    const std::string folder = parent.Path() + "/server";
    std::filesystem::create_directory(folder);
    const std::string file = folder + "/test.sqlite3";
    {
      // This block closes all connections before the file is opened afresh at the end, so the sum
      // there comes from what is stored and not from what a connection still held.
      const auto database = OpenSqlite(file, [](std::string) {});
      const auto writer = database->Connect(Access::Write);
      const auto reader = database->Connect(Access::Read);
      const auto write = [&](int value) {
        writer->Transaction(Access::Write, [&] { writer->Query("INSERT INTO t VALUES ($1)", {value}); });
      };
      const auto count = [&] {
        std::int64_t rows = 0;
        reader->Transaction(Access::Read, [&] { rows = reader->QueryInt("SELECT COUNT(*) FROM t"); });
        return rows;
      };
      writer->RunScript("CREATE TABLE t (x BIGINT)");
      write(1);
      EXPECT_EQ(count(), 1);

      // The connections stay open while the folder goes. They can still read the file they hold,
      // but a write into it would be lost as soon as the other file took its place.
      leave(folder, parent.Path() + "/away");
      try {
        // Only a DatabaseError is caught here. If the write is let through, the failure is
        // recorded and the test goes on.
        write(2);
        ADD_FAILURE() << "A write went into a file that is no longer in its folder";
      } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.IsDiskFailure());
        EXPECT_THAT(error.what(), testing::HasSubstr("gone from its folder"));
      }
      EXPECT_EQ(count(), 1) << "reads go on";

      comeBack(folder, parent.Path() + "/away");
      // The same writer is used again, without a new connection: it has to find the returned file
      // by itself.
      write(3);
      EXPECT_EQ(count(), 2) << "the readers follow the writer to the file that came back";
    }
    const auto database = OpenSqlite(file, [](std::string) {});
    // The values tell which writes were kept: 1 + 3 = 4, so the refused 2 has not turned up later.
    EXPECT_EQ(database->Connect(Access::Read)->QueryInt("SELECT SUM(x) FROM t"), 4);
  }
}

TEST(Database, OnSqliteACommitWhoseFolderWentAwayMeanwhileIsRefusedAndStoredWhenSentAgain) {
  const Files::TemporaryFolder parent;
  const std::string folder = parent.Path() + "/server";
  const std::string away = parent.Path() + "/away";
  std::filesystem::create_directory(folder);
  const std::string file = folder + "/test.sqlite3";
  {
    const auto database = OpenSqlite(file, [](std::string) {});
    const auto writer = database->Connect(Access::Write);
    writer->RunScript("CREATE TABLE t (x BIGINT)");
    // Runs a step between the insert and the commit, at the point where the folder is to
    // disappear.
    const auto write = [&](const std::function<void()>& meanwhile) {
      writer->Transaction(Access::Write, [&] {
        writer->Query("INSERT INTO t VALUES (1)");
        meanwhile();
      });
    };
    try {
      // The disk takes what is on it as the write goes on, and the folder goes before the commit.
      write([&] {
        // The copies are made before the commit, so the file that comes back does not have the
        // row.
        std::filesystem::create_directory(away);
        for (const char* name : {"test.sqlite3", "test.sqlite3-wal"}) {
          std::filesystem::copy_file(folder + "/" + name, away + "/" + name);
        }
        std::filesystem::remove_all(folder);
      });
      ADD_FAILURE() << "A commit into a file that left its folder was answered as stored";
    } catch (const DatabaseError& error) {
      // The cause has to be FileGone exactly, as that tells the caller that the write was not
      // stored and can be sent again.
      EXPECT_EQ(error.Why(), DatabaseError::Cause::FileGone) << error.what();
    }
    std::filesystem::rename(away, folder);
    // The refused write is sent again, and goes into the file that is back.
    write([] {});
  }
  const auto database = OpenSqlite(file, [](std::string) {});
  // One row means that the write was neither lost nor stored twice, though it was sent two times.
  EXPECT_EQ(database->Connect(Access::Read)->QueryInt("SELECT COUNT(*) FROM t"), 1);
}

TEST(Database, OnPostgresqlAStatementPlannedOnceForAllValuesLeavesTheOthersTheirChoice) {
  const Testing::PostgresCluster cluster;
  const auto database = OpenPostgres(cluster.Url(), [](std::string) {});
  const auto connection = database->Connect(Access::Write);
  const auto mode = [&] { return connection->QueryOne("SHOW plan_cache_mode").value().Text(0); };

  // OnePlan marks a single statement. The setting it needs must not stay on the connection, where
  // it would also change how later statements are planned, so the mode is read again after it.
  EXPECT_EQ(connection->QueryInt(OnePlan("SELECT $1 + 1"), {41}), 42);
  EXPECT_EQ(mode(), "auto");
  // One that fails rolls its setting back with the transaction.
  EXPECT_THROW(connection->Transaction(Access::Write, [&] { connection->Query(OnePlan("SELECT 1 / $1"), {0}); }),
               DatabaseError);
  EXPECT_EQ(mode(), "auto");
}

TEST(Database, OnPostgresqlWithNoRoomForAnotherConnectionSaysWhatToRaise) {
  // PostgreSQL keeps some places back for superusers by default. With none kept back, all three
  // are open here: the listener, the writer and the reader take them, and the fourth is refused.
  const Testing::PostgresCluster cluster({"--max_connections=3", "--superuser_reserved_connections=0"});
  // The listener for other servers' events holds the first.
  const auto database = OpenPostgres(cluster.Url(), [](std::string) {});
  const auto writer = database->Connect(Access::Write);
  const auto reader = database->Connect(Access::Read);
  try {
    database->Connect(Access::Read);
    FAIL() << "A fourth connection was let in";
  } catch (const DatabaseError& error) {
    const std::string message = error.what();
    // The message has to carry both the database's own words and the advice on which setting to
    // raise.
    EXPECT_NE(message.find("too many clients"), std::string::npos) << message;
    EXPECT_NE(message.find("raise its max_connections"), std::string::npos) << message;
  }
}

/// A table `t` on either database.
class QueriesSentWithoutWaiting : public testing::TestWithParam<bool> {
 protected:
  QueriesSentWithoutWaiting() {
    // The cluster is started only for PostgreSQL. In the SQLite runs cluster_ stays empty and the
    // file lies in the temporary folder.
    if (GetParam()) {
      database_ = OpenPostgres(cluster_.emplace().Url(), [](std::string) {});
    } else {
      database_ = OpenSqlite(folder_.Path() + "/test.sqlite3", [](std::string) {});
    }
    db_ = database_->Connect(Access::Write);
    db_->RunScript("CREATE TABLE t (x BIGINT)");
  }

  std::int64_t Count() { return db_->QueryInt("SELECT COUNT(*) FROM t"); }

  // The order of these four matters: they are destroyed from the last to the first, so the
  // connection closes before the database, and the cluster and the folder go after both.
  Files::TemporaryFolder folder_;
  std::optional<Testing::PostgresCluster> cluster_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Connection> db_;
};

INSTANTIATE_TEST_SUITE_P(, QueriesSentWithoutWaiting, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PostgreSQL" : "SQLite"; });

TEST_P(QueriesSentWithoutWaiting, AreHeardBeforeTheCommitAndWhatTheyWriteCommitsWithIt) {
  std::vector<std::int64_t> heard;
  db_->Transaction(Access::Write, [&] {
    db_->Execute("INSERT INTO t VALUES (1)");
    // This count sees the row inserted just before it and gives 1. Its listener inserts another,
    // so the count it sends in turn gives 2.
    db_->QueryThen("SELECT COUNT(*) FROM t", {}, [&](std::vector<Row> rows) {
      heard.push_back(rows.at(0).Int(0));
      db_->Execute("INSERT INTO t VALUES (2)");
      // One that a listener sends is heard before the commit too, and sees what the listener wrote.
      db_->QueryThen("SELECT COUNT(*) FROM t", {},
                     [&](std::vector<Row> again) { heard.push_back(again.at(0).Int(0)); });
    });
    // A query without rows is heard as well, with an empty list. It adds 0 here, and any row found
    // would make the number negative.
    db_->QueryThen("SELECT x FROM t WHERE x = $1", {7},
                   [&](std::vector<Row> none) { heard.push_back(-std::ssize(none)); });
  });
  // The order in which the listeners are called may differ between the databases, so only the set
  // of answers is compared.
  std::ranges::sort(heard);
  EXPECT_EQ(heard, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_EQ(Count(), 2);

  // A flush is enough to be heard.
  db_->Transaction(Access::Write, [&] {
    bool flushed = false;
    db_->QueryThen("SELECT 1", {}, [&](std::vector<Row>) { flushed = true; });
    db_->Flush();
    EXPECT_TRUE(flushed);
  });
}

TEST_P(QueriesSentWithoutWaiting, ASingleReadSeesOneSnapshotOrAsksForOne) {
  // The one row that is there before the snapshot; the commit in between adds the second.
  db_->Transaction(Access::Write, [&] { db_->Execute("INSERT INTO t VALUES (1)"); });
  const auto reader = database_->Connect(Access::Read);
  // What goes in one round trip is read in one snapshot, though a commit comes between its two counts: on PostgreSQL,
  // while the database sleeps between them.
  std::vector<std::int64_t> heard;
  const auto commit = [&] { db_->Transaction(Access::Write, [&] { db_->Execute("INSERT INTO t VALUES (2)"); }); };
  std::thread writer;
  std::atomic<bool> committed = false;
  reader->Transaction(Access::SingleRead, [&] {
    reader->QueryThen("SELECT COUNT(*) FROM t", {}, [&](std::vector<Row> rows) { heard.push_back(rows[0].Int(0)); });
    // On PostgreSQL the commit has to come from another thread, since this one is held in QueryInt
    // below while the database sleeps. SQLite can commit right here, as its first count has been
    // taken.
    if (GetParam()) {
      reader->QueryThen("SELECT pg_sleep(1)", {}, [](std::vector<Row>) {});
      writer = std::thread([&] {
        // Once the first count has been taken and the reader sleeps.
        while (db_->QueryInt("SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE '%pg_sleep%' AND pid <> "
                             "pg_backend_pid() AND state = 'active'") == 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The loop leaves out its own connection, whose query text contains pg_sleep too, and
        // wants the state active, because the view goes on showing a query that has ended.
        commit();
        committed = true;
      });
    } else {
      commit();
      committed = true;
    }
    heard.push_back(reader->QueryInt("SELECT COUNT(*) FROM t"));
    // Without this the two equal counts would prove nothing, as the commit might have come after
    // both.
    EXPECT_TRUE(committed);
  });
  // The thread uses db_, so it has to end before this test uses that connection again.
  if (writer.joinable()) writer.join();
  EXPECT_EQ(heard, (std::vector<std::int64_t>{1, 1}));

  // A second round trip would see another; on SQLite the transaction holds its snapshot anyway.
  const auto twice = [&] {
    reader->QueryInt("SELECT COUNT(*) FROM t");
    return reader->QueryInt("SELECT COUNT(*) FROM t");
  };
  if (GetParam()) {
    // The second call needs another round trip, which without a common snapshot could see other
    // data. It throws NeedsSnapshot, and a caller can then run the work again with Access::Read.
    EXPECT_THROW(reader->Transaction(Access::SingleRead, [&] { twice(); }), NeedsSnapshot);
  } else {
    reader->Transaction(Access::SingleRead, [&] { EXPECT_EQ(twice(), Count()); });
  }
  // The connection goes on as before, in a snapshot for all round trips.
  reader->Transaction(Access::Read, [&] { EXPECT_EQ(twice(), Count()); });
  // A single read may not write, on either database.
  EXPECT_THROW(reader->Transaction(Access::SingleRead, [&] { reader->Query("INSERT INTO t VALUES (3)"); }),
               DatabaseError);
}

TEST_P(QueriesSentWithoutWaiting, OneThatWentWithAFailureIsUndoneWithItAndNeverHeardLater) {
  // As each write is undone alone when the writes of a shared commit are tried one by one.
  int heard = 0;
  db_->Transaction(Access::Write, [&] {
    db_->Execute("SAVEPOINT job");
    db_->QueryThen("SELECT 1", {}, [&](std::vector<Row>) {
      // May run before the failure or not at all, depending on the database. If it does run, its
      // insert of 5 falls to the rollback like everything since the savepoint.
      ++heard;
      db_->Execute("INSERT INTO t VALUES (5)");
    });
    // SQLite refuses at once, PostgreSQL at the flush.
    EXPECT_THROW(
        {
          db_->Execute("INSERT INTO nowhere VALUES (1)");
          db_->Flush();
        },
        DatabaseError);
    db_->Execute("ROLLBACK TO SAVEPOINT job");
    // The count is kept at this point because only later calls are ruled out. The flush below
    // would bring out a listener left over from before the rollback.
    const int heardThen = heard;
    db_->Execute("INSERT INTO t VALUES (3)");
    db_->Flush();
    EXPECT_EQ(heard, heardThen);
  });
  // Only the 3 written after the rollback is stored, so neither the 5 nor anything else of the
  // undone part came through.
  EXPECT_EQ(db_->QueryInt("SELECT SUM(x) FROM t"), 3);
}

}  // namespace
}  // namespace Crownspire::Server
