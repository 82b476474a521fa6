/*
 * Holds the SQL scripts that build and change the tables, and brings a database up to the end of
 * that list. How far a database has come is the number of rows in its migrations table, which is
 * also the index of the next script to run. A read-only look decides whether anything is left to
 * do; if so, a write transaction takes a lock, counts again and runs the rest in order. The order
 * matters because scripts build on earlier ones: the third fills record_counts from the
 * record_segments that the first made, then drops the old table, and the fifth adds a column to
 * record_counts.
 */
#include "server/database/schema.h"

#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

// Add a script to change the tables; never edit one that has shipped. Times are milliseconds since 1970, UTC.
constexpr Sql Migrations[] = {R"(
    CREATE TABLE server_keys (
        name TEXT PRIMARY KEY,
        secret TEXT NOT NULL
    );
    CREATE TABLE identities (
        id TEXT PRIMARY KEY,
        name_key TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        salt TEXT NOT NULL,
        passphrase_hash TEXT NOT NULL
    );
    CREATE TABLE users (
        id ORDERED_TEXT PRIMARY KEY,
        username TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        avatar TEXT NOT NULL DEFAULT '',
        location TEXT NOT NULL DEFAULT '',
        metadata TEXT NOT NULL DEFAULT '{}',
        created_at BIGINT NOT NULL
    );
    CREATE TABLE logins (
        id_hash TEXT PRIMARY KEY,
        user_id ORDERED_TEXT NOT NULL REFERENCES users (id)
    );
    CREATE TABLE social_links (
        identity_id TEXT PRIMARY KEY REFERENCES identities (id),
        user_id ORDERED_TEXT NOT NULL UNIQUE REFERENCES users (id),
        linked_at BIGINT NOT NULL
    );
    CREATE INDEX social_links_by_age ON social_links (linked_at, user_id);
    CREATE TABLE cheat_reports (
        user_id ORDERED_TEXT NOT NULL REFERENCES users (id),
        reason BIGINT NOT NULL,
        message TEXT NOT NULL,
        reported_at BIGINT NOT NULL
    );
    CREATE TABLE saves (
        user_id ORDERED_TEXT NOT NULL REFERENCES users (id),
        save_key TEXT NOT NULL,
        content TEXT NOT NULL,
        updated_at BIGINT NOT NULL,
        PRIMARY KEY (user_id, save_key)
    );
    CREATE TABLE records (
        board ORDERED_TEXT NOT NULL,
        owner_id ORDERED_TEXT NOT NULL,
        score BIGINT NOT NULL,
        sort_key ORDERED_TEXT NOT NULL,
        metadata TEXT NOT NULL,
        PRIMARY KEY (board, owner_id)
    );
    CREATE INDEX records_in_order ON records (board, sort_key);
    CREATE TABLE record_segments (
        board ORDERED_TEXT NOT NULL,
        first_key ORDERED_TEXT NOT NULL,
        size BIGINT NOT NULL,
        PRIMARY KEY (board, first_key)
    );
    CREATE TABLE clans (
        id ORDERED_TEXT PRIMARY KEY,
        code TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        motto TEXT NOT NULL,
        location TEXT NOT NULL,
        min_prestige BIGINT NOT NULL DEFAULT 0,
        challenge_level BIGINT NOT NULL DEFAULT 1,
        challenge_raised_at BIGINT NOT NULL DEFAULT 0,
        disabled_at BIGINT NOT NULL DEFAULT 0
    );
    CREATE TABLE clan_members (
        user_id ORDERED_TEXT PRIMARY KEY REFERENCES users (id),
        clan_id ORDERED_TEXT NOT NULL REFERENCES clans (id) ON DELETE CASCADE,
        member_role BIGINT NOT NULL,
        joined_at BIGINT NOT NULL
    );
    CREATE INDEX clan_members_by_clan ON clan_members (clan_id);
    CREATE TABLE challenge_results (
        user_id ORDERED_TEXT NOT NULL REFERENCES clan_members (user_id) ON DELETE CASCADE,
        day_number BIGINT NOT NULL,
        best BIGINT NOT NULL,
        tried_at BIGINT NOT NULL,
        PRIMARY KEY (user_id, day_number)
    );
    CREATE TABLE messages (
        clan_id ORDERED_TEXT NOT NULL REFERENCES clans (id) ON DELETE CASCADE,
        sent_at BIGINT NOT NULL,
        id TEXT NOT NULL,
        code BIGINT NOT NULL,
        sender_id TEXT NOT NULL,
        username TEXT NOT NULL,
        content TEXT NOT NULL,
        PRIMARY KEY (clan_id, sent_at)
    );
)",
                              R"(
    -- Sessions issued up to this second since 1970 are over. A row older than a session's life changes nothing.
    CREATE TABLE session_ends (
        user_id ORDERED_TEXT PRIMARY KEY REFERENCES users (id),
        ended_at BIGINT NOT NULL
    );
    CREATE INDEX session_ends_by_time ON session_ends (ended_at);
    -- Which rules made name_key. The server brings older keys up to date as it starts.
    ALTER TABLE identities ADD COLUMN key_rules BIGINT NOT NULL DEFAULT 0;
    CREATE INDEX identities_by_key_rules ON identities (key_rules);
)",
                              R"(
    CREATE TABLE record_counts (
        board ORDERED_TEXT NOT NULL,
        tier BIGINT NOT NULL,
        first_key ORDERED_TEXT NOT NULL,
        size BIGINT NOT NULL,
        PRIMARY KEY (board, tier, first_key)
    );
    -- A rank sums sizes along this index without reading the table.
    CREATE INDEX record_counts_with_sizes ON record_counts (board, tier, first_key, size);
    INSERT INTO record_counts (board, tier, first_key, size) SELECT board, 0, first_key, size FROM record_segments;
    INSERT INTO record_counts (board, tier, first_key, size) SELECT board, 1, '', SUM(size) FROM record_segments
        GROUP BY board;
    INSERT INTO record_counts (board, tier, first_key, size) SELECT board, 2, '', SUM(size) FROM record_segments
        GROUP BY board;
    DROP TABLE record_segments;
)",
                              R"(
    -- Records that came to a key (+1) or left it (-1) since the counts last took them in. Writes to a board add
    -- these without waiting for each other; one writer at a time takes them into record_counts.
    CREATE TABLE record_count_changes (
        board ORDERED_TEXT NOT NULL,
        sort_key ORDERED_TEXT NOT NULL,
        delta BIGINT NOT NULL
    );
    CREATE INDEX record_count_changes_in_order ON record_count_changes (board, sort_key, delta);
)",
                              R"(
    -- For a section (the top tier), the records in the sections before it, so that a rank reads one section and
    -- doesn't sum all those ahead. Other tiers leave it at 0.
    ALTER TABLE record_counts ADD COLUMN ahead BIGINT NOT NULL DEFAULT 0;
    UPDATE record_counts SET ahead = counted.ahead
        FROM (SELECT board, first_key, CAST(COALESCE(SUM(size) OVER (PARTITION BY board ORDER BY first_key
                  ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS BIGINT) AS ahead
              FROM record_counts WHERE tier = 2) AS counted
        WHERE record_counts.board = counted.board AND record_counts.tier = 2
        AND record_counts.first_key = counted.first_key;
    DROP INDEX record_counts_with_sizes;
    CREATE INDEX record_counts_with_sizes ON record_counts (board, tier, first_key, size, ahead);
)",
                              R"(
    -- A player's reports, newest last, so that those beyond the newest few can be found and deleted.
    CREATE INDEX cheat_reports_by_player ON cheat_reports (user_id, reported_at);
)",
                              R"(
    -- A name with its look-alike letters made one, so that a new name is compared with every name taken by one
    -- lookup. Names taken before may share one. The server fills it in as it starts, as it does name_key.
    ALTER TABLE identities ADD COLUMN name_skeleton TEXT NOT NULL DEFAULT '';
    CREATE INDEX identities_by_skeleton ON identities (name_skeleton);
    -- A name signs in first by its own spelling, since two names taken before may share a key now.
    CREATE INDEX identities_by_name ON identities (name);
)"};

}  // namespace

// Returns normally once the database has a row for each script here, and throws DatabaseError if
// it has more. It starts its own transactions, so the caller must not have one open on db. Where
// scripts are left to run, db must be a connection for writing: on PostgreSQL, Begin throws
// std::logic_error when one opened for reading is asked to write.
void MigrateSchema(Connection& db) {
  // Read first: a server that starts on tables that are up to date writes nothing, so that it starts, and serves reads,
  // on a database that refuses writes.
  std::int64_t found = 0;
  // Access::Read rather than SingleRead, because the block may ask two questions, and on
  // PostgreSQL a single read throws NeedsSnapshot at its second round trip.
  db.PatientTransaction(Access::Read, [&db, &found] {
    // Asks the catalog first, since selecting from a table that does not exist is an error, not a
    // count of zero. On PostgreSQL current_schema() narrows the search to the schema where the
    // unqualified CREATE TABLE below would put it, so a table of the same name elsewhere does not
    // count.
    const bool made =
        (db.Speaks() == Dialect::Postgres
             ? db.QueryInt("SELECT COUNT(*) FROM pg_catalog.pg_tables"
                           " WHERE schemaname = current_schema() AND tablename = 'migrations'")
             : db.QueryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'migrations'")) > 0;
    // A new database has no such table and counts as 0, so it goes on to run the whole list.
    found = made ? db.QueryInt("SELECT COUNT(*) FROM migrations") : 0;
  });
  // With seven scripts here, eight rows mean that a server with a longer list has been at work.
  // Stopping comes before any write, so those tables stay as they are.
  if (found > std::ssize(Migrations)) throw DatabaseError("The data was written by a newer version of the server");
  if (found == std::ssize(Migrations)) return;
  // The scripts and the rows that record them share one transaction, so a failure part of the way
  // leaves neither a half-changed table nor a row for a script that did not last.
  db.PatientTransaction(Access::Write, [&db] {
    // Servers that start together take turns.
    db.Lock("schema");
    // On PostgreSQL Lock merely queues its statement; RunScript flushes the queue first, so the
    // lock is held before the table is made. IF NOT EXISTS covers an older database as well as one
    // where another server made the table during the wait.
    db.RunScript("CREATE TABLE IF NOT EXISTS migrations (number BIGINT PRIMARY KEY)");
    // Counted again under the lock, because found may be out of date: a server that held the lock
    // before may have run the same scripts. On PostgreSQL this transaction is READ COMMITTED, so
    // the count sees what that server committed during the wait.
    auto applied = db.QueryInt("SELECT COUNT(*) FROM migrations");
    // Checked again too, as the server that went first may have been a newer one with more
    // scripts.
    if (applied > std::ssize(Migrations)) {
      throw DatabaseError("The data was written by a newer version of the server");
    }
    while (applied < std::ssize(Migrations)) {
      // On PostgreSQL RunScript can send a script of many statements at once, which a prepared
      // Query cannot, and it turns ORDERED_TEXT into TEXT COLLATE "C".
      db.RunScript(Migrations[applied]);
      // Rows are numbered from 1 and scripts from 0: with three rows present, Migrations[3] runs,
      // then applied becomes 4 and row 4 is written. The increment must stay after the script, or
      // one would be skipped. The numbers leave no gaps, which is what lets a plain count stand
      // for the position.
      db.Query("INSERT INTO migrations (number) VALUES ($1)", {++applied});
    }
  });
}

}  // namespace Crownspire::Server
