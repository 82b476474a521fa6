/*
 * Fills a leaderboard in bulk. Each batch of rows is built in memory as one JSON text, which a
 * single INSERT unpacks inside the database, and the board is recounted once after the last batch.
 */
#include "server/board_filling.h"

#include <algorithm>
#include <random>

#include "base/date_time.h"
#include "base/digest.h"
#include "base/json.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Load {
namespace {

// Players 0 up to 25,000 take three commits, of 10,000, 10,000 and 5,000 records.
constexpr int RecordsPerCommit = 10'000;

}  // namespace

std::string OwnerId(int number) {
  // Sixteen characters of the digest become 32 hex digits. The same number gives the same id, so
  // filling a range again meets the records already there.
  return Digest::ToHex(Digest::Sha256(std::to_string(number)).substr(0, 16));
}

void FillBoardStraight(Server::Connection& db, bool postgres, const std::string& board, const std::string& metadata,
                       int from, int to) {
  std::mt19937 random(from);
  // The scores average 199, and 0 is the likeliest one.
  std::geometric_distribution<int> score(0.005);
  const DateTime reached = DateTime::SystemNow();
  for (int first = from; first < to; first += RecordsPerCommit) {
    Json rows = Json::Array();
    for (int owner = first; owner < std::min(to, first + RecordsPerCommit); ++owner) {
      const int points = score(random);
      rows.Push(Json::Array({OwnerId(owner), points, Server::Ranking::SortKey(points, reached, OwnerId(owner))}));
    }
    const std::string text = rows.Dump();
    db.Transaction(Server::Access::Write, [&] {
      if (postgres) {
        db.Query(
            "INSERT INTO records (board, owner_id, score, sort_key, metadata) SELECT $1, value ->> 0,"
            " CAST(value ->> 1 AS BIGINT), value ->> 2, $3 FROM json_array_elements(CAST($2 AS JSON))"
            " ON CONFLICT DO NOTHING",
            {board, text, metadata});
      } else {
        db.Query(
            "INSERT OR IGNORE INTO records (board, owner_id, score, sort_key, metadata) SELECT $1, value ->> 0,"
            " CAST(value ->> 1 AS BIGINT), value ->> 2, $3 FROM json_each($2)",
            {board, text, metadata});
      }
    });
  }
  db.Transaction(Server::Access::Write, [&] { Server::Ranking(db, board).Recount(); });
  // As autovacuum would have by now on a board that grew over months. Where autovacuum is at it already, this waits for
  // it, longer than the server's connections would wait for a lock.
  if (postgres) {
    // Zero turns the timeout off, and it stays off for this connection's session.
    db.RunScript("SET lock_timeout = 0");
    // Stands outside Transaction, because PostgreSQL refuses VACUUM inside a transaction block.
    db.RunScript("VACUUM ANALYZE");
  }
}

}  // namespace Crownspire::Load
