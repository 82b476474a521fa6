#include "server/database/database.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "server/support/postgres_cluster.h"

namespace Crownspire::Server {
namespace {

TEST(Database, AFullDiskIsToldApartFromOtherFailures) {
  const Files::TemporaryFolder folder;
  const auto database = OpenSqlite(folder.Path() + "/test.sqlite3", [](std::string) {});
  const auto connection = database->Connect(Server::Access::Write);
  connection->RunScript("CREATE TABLE filler(x TEXT)");
  // The file may grow no further than it is, as on a disk with no space left.
  connection->RunScript("PRAGMA max_page_count = 1");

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
  EXPECT_STREQ(causeOf([&] { connection->Query("INSERT INTO nowhere VALUES (1)"); }), "other");
}

TEST(Database, OnPostgresqlAStatementPlannedOnceForAllValuesLeavesTheOthersTheirChoice) {
  const Testing::PostgresCluster cluster;
  const auto database = OpenPostgres(cluster.Url(), [](std::string) {});
  const auto connection = database->Connect(Access::Write);
  const auto mode = [&] { return connection->QueryOne("SHOW plan_cache_mode").value().Text(0); };

  EXPECT_EQ(connection->QueryInt(OnePlan("SELECT $1 + 1"), {41}), 42);
  EXPECT_EQ(mode(), "auto");
  // One that fails rolls its setting back with the transaction.
  EXPECT_THROW(connection->Transaction(Access::Write, [&] { connection->Query(OnePlan("SELECT 1 / $1"), {0}); }),
               DatabaseError);
  EXPECT_EQ(mode(), "auto");
}

}  // namespace
}  // namespace Crownspire::Server
