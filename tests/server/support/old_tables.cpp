/*
 * Takes a migrated database back to an older state by running, newest first, a script for each
 * migration to be undone, and then deleting those migrations' rows. All of it happens in one write
 * transaction.
 */
#include "server/support/old_tables.h"

#include <gtest/gtest.h>

#include <iterator>

namespace Crownspire::Testing {
namespace {

/// What each migration did, undone; the first is migration 2.
constexpr Server::Sql Undoings[] = {R"(
        DROP TABLE session_ends;
        DROP INDEX identities_by_key_rules;
        ALTER TABLE identities DROP COLUMN key_rules;
)",
                                    R"(
        DROP TABLE record_counts;
        CREATE TABLE record_segments (
            board ORDERED_TEXT NOT NULL,
            first_key ORDERED_TEXT NOT NULL,
            size BIGINT NOT NULL,
            PRIMARY KEY (board, first_key)
        );
)",
                                    R"(
        DROP TABLE record_count_changes;
)",
                                    R"(
        DROP INDEX record_counts_with_sizes;
        ALTER TABLE record_counts DROP COLUMN ahead;
        CREATE INDEX record_counts_with_sizes ON record_counts (board, tier, first_key, size);
)",
                                    R"(
        DROP INDEX cheat_reports_by_player;
)",
                                    R"(
        DROP INDEX identities_by_name;
        DROP INDEX identities_by_skeleton;
        ALTER TABLE identities DROP COLUMN name_skeleton;
)"};

}  // namespace

// `kept` must be at least 1, as the first migration has no undoing.
void UndoMigrationsAfter(Server::Connection& db, int kept) {
  const auto applied = db.QueryInt("SELECT COUNT(*) FROM migrations");
  // Six undoings go with seven migrations. A failed ASSERT returns from this function only, with
  // the tables untouched; the calling test goes on.
  ASSERT_EQ(applied, std::ssize(Undoings) + 1) << "add the undoing of the migrations that came since";
  db.Transaction(Server::Access::Write, [&] {
    // Newest first, because later migrations build on earlier ones: the undoing of 5 alters
    // record_counts, which the undoing of 3 drops. With 7 applied and 4 kept, this runs entries 5,
    // 4 and 3.
    for (auto number = applied; number > kept; --number) db.RunScript(Undoings[number - 2]);
    db.Query("DELETE FROM migrations WHERE number > $1", {static_cast<std::int64_t>(kept)});
  });
}

}  // namespace Crownspire::Testing
