// Times how long a server takes at its start to bring the keys and skeletons of older sign-in names up to date, on
// either database, beside its floor: one bare statement that rewrites every name's row, and the work of making the
// keys and skeletons alone.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <optional>

#include "base/files.h"
#include "server/accounts/identity_service.h"
#include "server/core/unicode_text.h"
#include "server/database/database.h"
#include "server/database/schema.h"
#include "server/driving.h"
#include "server/server_options.h"
#include "server/support/postgres_cluster.h"

namespace Crownspire::Load {
namespace {

/// Lays down `count` names as an older server left them, in the tables of today.
void FillNames(Server::Connection& db, std::int64_t count) {
  db.Transaction(Server::Access::Write, [&] {
    db.Query("DELETE FROM identities");
    db.Query(
        "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1)"
        " INSERT INTO identities (id, name_key, name, salt, passphrase_hash, key_rules)"
        " SELECT 'id-' || (10000000 + i), 'sp\u00e9ler ' || i, 'Sp\u00e9ler ' || i, 'salt', 'hash', 0 FROM n",
        {count});
  });
}

void Measure(bool postgres, std::int64_t count) {
  const Files::TemporaryFolder folder;
  std::optional<Testing::PostgresCluster> cluster;
  if (postgres) cluster.emplace();
  const auto database = postgres ? Server::OpenPostgres(cluster->Url(), {})
                                 : Server::OpenSqlite(folder.Path() + "/" + Server::SqliteFileName, {});
  const auto db = database->Connect(Server::Access::Write);
  Server::MigrateSchema(*db);
  const char* name = postgres ? "PostgreSQL" : "SQLite";

  FillNames(*db, count);
  Stopwatch work;
  std::size_t made = 0;
  for (const auto& row : db->Query("SELECT name FROM identities")) {
    made += Server::NameKey(row.Text(0)).size() + Server::NameSkeleton(row.Text(0)).size();
  }
  const double making = work.Seconds();
  Stopwatch bare;
  db->Transaction(Server::Access::Write, [&] {
    db->Query("UPDATE identities SET key_rules = 2, name_skeleton = name_key, name_key = name_key || ''");
  });
  const double rewriting = bare.Seconds();

  FillNames(*db, count);
  Stopwatch watch;
  Server::UpdateNameKeys(*db);
  const double updating = watch.Seconds();
  fmt::print(
      "{:<11}{:>9} names  brought up to date in {:7.2f} s   floor: keys and skeletons {:6.2f} s"
      " + one bare statement {:6.2f} s = {:6.2f} s ({} bytes)\n",
      name, count, updating, making, rewriting, making + rewriting, made);
}

}  // namespace
}  // namespace Crownspire::Load

int main(int argc, char** argv) {
  CLI::App app("Times the start of a server whose sign-in names were stored by older rules.");
  std::vector<std::int64_t> counts{100'000, 1'000'000};
  app.add_option("--names", counts, "How many names");
  bool sqliteOnly = false;
  app.add_flag("--sqlite-only", sqliteOnly, "Leave PostgreSQL out");
  CLI11_PARSE(app, argc, argv);
  for (const std::int64_t count : counts) {
    Crownspire::Load::Measure(false, count);
    if (!sqliteOnly) Crownspire::Load::Measure(true, count);
  }
}
