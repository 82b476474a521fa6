#include "server/leaderboards/ranking.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

/// Sort keys start with hex digits, so this sorts after every one.
constexpr std::string_view AfterEveryKey = "~";

RankedRecord ToRecord(Row row) {
  return {std::move(row.Cells.at(0)), row.Int(1), std::move(row.Cells.at(2)), std::move(row.Cells.at(3))};
}

/// Literals joined into one when the program is compiled, for statements that share a part.
template <std::size_t... Sizes>
struct Joined {
  consteval explicit Joined(const char (&... parts)[Sizes]) {
    std::size_t at = 0;
    ((std::copy_n(parts, Sizes - 1, Text.begin() + at), at += Sizes - 1), ...);
  }
  std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> Text{};
};

/// How many records are ahead of the sort key in `sought`: those that its section counts ahead of it, the groups ahead
/// in its section, the segments ahead in its group and a count in its segment, plus the moves that the counts haven't
/// taken in yet. One statement, so that a rank is one round trip to the database.
constexpr char RankOfSought[] =
    " section AS (SELECT first_key AS k, ahead FROM record_counts"
    "             WHERE board = $1 AND tier = 2 AND first_key <= (SELECT sort_key FROM sought)"
    "             ORDER BY first_key DESC LIMIT 1),"
    " grouped AS (SELECT MAX(first_key) AS k FROM record_counts"
    "             WHERE board = $1 AND tier = 1 AND first_key <= (SELECT sort_key FROM sought)),"
    " segment AS (SELECT MAX(first_key) AS k FROM record_counts"
    "             WHERE board = $1 AND tier = 0 AND first_key <= (SELECT sort_key FROM sought))"
    " SELECT COALESCE((SELECT ahead FROM section), 0)"
    "      + (SELECT COALESCE(SUM(size), 0) FROM record_counts WHERE board = $1 AND tier = 1"
    "         AND first_key >= (SELECT k FROM section) AND first_key < (SELECT k FROM grouped))"
    "      + (SELECT COALESCE(SUM(size), 0) FROM record_counts WHERE board = $1 AND tier = 0"
    "         AND first_key >= (SELECT k FROM grouped) AND first_key < (SELECT k FROM segment))"
    "      + (SELECT COUNT(*) FROM records WHERE board = $1"
    "         AND sort_key >= (SELECT k FROM segment) AND sort_key < (SELECT sort_key FROM sought))"
    // Moves within the segment are counted in its records.
    "      + (SELECT COALESCE(SUM(delta), 0) FROM record_count_changes WHERE board = $1"
    "         AND sort_key < COALESCE((SELECT k FROM segment), (SELECT sort_key FROM sought)))";

// Folded into the statement, so that the key is a parameter there as if it were written in.
constexpr Joined RankOfKey("WITH sought AS NOT MATERIALIZED (SELECT $2 AS sort_key),", RankOfSought, " FROM sought");
/// The owner's record comes after its rank.
constexpr Joined PlaceOfOwner(
    "WITH sought AS (SELECT owner_id, score, sort_key, metadata FROM records WHERE board = $1 AND owner_id = $2),",
    RankOfSought, ", owner_id, score, sort_key, metadata FROM sought");

/// An entry smaller than this is joined to the one before it; the first entry of each tier stays, however small.
std::int64_t Smallest(std::int64_t largest) {
  return largest / 8;
}

std::int64_t Number(std::size_t tier) {
  return static_cast<std::int64_t>(tier);
}

}  // namespace

std::string Ranking::SortKey(std::int64_t score, DateTime reached, const std::string& ownerId) {
  return fmt::format("{:016x}{:016x}{}", std::numeric_limits<std::int64_t>::max() - score, reached.Ticks, ownerId);
}

std::optional<RankedRecord> Ranking::Find(const std::string& ownerId) const {
  const auto row = db_.QueryOne(
      "SELECT owner_id, score, sort_key, metadata FROM records WHERE board = $1 AND owner_id = $2", {board_, ownerId});
  if (!row) return std::nullopt;
  return ToRecord(std::move(*row));
}

std::optional<PlacedRecord> Ranking::FindPlaced(const std::string& ownerId) const {
  std::optional<PlacedRecord> found;
  FindPlacedThen(ownerId, [&found](std::optional<PlacedRecord> placed) { found = std::move(placed); });
  db_.Flush();
  return found;
}

void Ranking::FindPlacedThen(const std::string& ownerId, std::function<void(std::optional<PlacedRecord>)> then) const {
  db_.QueryThen(OnePlan(PlaceOfOwner.Text.data()), {board_, ownerId}, [then = std::move(then)](std::vector<Row> rows) {
    if (rows.empty()) return then(std::nullopt);
    Row& row = rows.front();
    const std::int64_t rank = row.Int(0);
    row.Cells.erase(row.Cells.begin());
    then(PlacedRecord{rank, ToRecord(std::move(row))});
  });
}

std::int64_t Ranking::RankOf(const std::string& sortKey) const {
  return db_.QueryInt(OnePlan(RankOfKey.Text.data()), {board_, sortKey});
}

LaterRecords::LaterRecords(Connection& db)
    : db_(&db), records_(std::make_shared<std::optional<std::vector<RankedRecord>>>()) {}

std::vector<RankedRecord> LaterRecords::Take() {
  if (!*records_) db_->Flush();
  // A query that failed threw where it travelled, and nobody heard its rows.
  if (!*records_) throw DatabaseError("The records were read after their query failed");
  return std::move(**records_);
}

std::vector<RankedRecord> Ranking::After(const std::string& sortKey, int limit) const {
  return AfterLater(sortKey, limit).Take();
}

LaterRecords Ranking::AfterLater(const std::string& sortKey, int limit) const {
  LaterRecords later(db_);
  // A walk along the index from the key, whatever the key and the board's size.
  db_.QueryThen(OnePlan("SELECT owner_id, score, sort_key, metadata FROM records WHERE board = $1"
                        " AND sort_key > $2 ORDER BY sort_key LIMIT $3"),
                {board_, sortKey, limit}, [records = later.records_](std::vector<Row> rows) {
                  auto& heard = records->emplace();
                  heard.reserve(rows.size());
                  for (Row& row : rows) heard.push_back(ToRecord(std::move(row)));
                });
  return later;
}

void Ranking::Set(const std::string& ownerId, std::int64_t score, const std::string& metadata, DateTime now,
                  Keeping keeping) {
  // No round trip and no lock on the board: the counts take the move in later, and statements that nobody waits for
  // travel to the database together with the rest of the commit.
  const std::string sortKey = SortKey(score, now, ownerId);
  const std::int64_t best = keeping == Keeping::Best ? 1 : 0;
  if (db_.Speaks() == Dialect::Postgres) {
    // One statement that finds the record once: its parts all see the record as it was before the write.
    db_.Execute(
        "WITH old AS (SELECT sort_key, score <> $3 AND ($6 = 0 OR score < $3) AS moves FROM records"
        "             WHERE board = $1 AND owner_id = $2),"
        " written AS (INSERT INTO records (board, owner_id, score, sort_key, metadata) VALUES ($1, $2, $3, $4, $5)"
        "  ON CONFLICT (board, owner_id) DO UPDATE SET metadata = excluded.metadata,"
        "   sort_key = CASE WHEN records.score <> excluded.score AND ($6 = 0 OR records.score < excluded.score)"
        "              THEN excluded.sort_key ELSE records.sort_key END,"
        "   score = CASE WHEN records.score <> excluded.score AND ($6 = 0 OR records.score < excluded.score)"
        "           THEN excluded.score ELSE records.score END)"
        " INSERT INTO record_count_changes (board, sort_key, delta)"
        " SELECT $1, sort_key, -1 FROM old WHERE moves"
        " UNION ALL SELECT $1, $4, 1 WHERE NOT EXISTS (SELECT 1 FROM old WHERE NOT moves)",
        {board_, ownerId, score, sortKey, metadata, best});
    return;
  }
  // SQLite writes only in the outermost statement, so what moves is decided the same way three times.
  db_.Execute(
      "INSERT INTO record_count_changes (board, sort_key, delta) SELECT board, sort_key, -1 FROM records"
      " WHERE board = $1 AND owner_id = $2 AND score <> $3 AND ($4 = 0 OR score < $3)",
      {board_, ownerId, score, best});
  db_.Execute(
      "INSERT INTO record_count_changes (board, sort_key, delta) SELECT $1, $3, 1"
      " WHERE NOT EXISTS (SELECT 1 FROM records WHERE board = $1 AND owner_id = $2"
      "                   AND NOT (score <> $4 AND ($5 = 0 OR score < $4)))",
      {board_, ownerId, sortKey, score, best});
  // Changed in place, the row keeps its page and its place in the owners' index, so the commit writes fewer pages.
  db_.Execute(
      "INSERT INTO records (board, owner_id, score, sort_key, metadata) VALUES ($1, $2, $3, $4, $5)"
      " ON CONFLICT (board, owner_id) DO UPDATE SET metadata = excluded.metadata,"
      "  sort_key = CASE WHEN records.score <> excluded.score AND ($6 = 0 OR records.score < excluded.score)"
      "             THEN excluded.sort_key ELSE records.sort_key END,"
      "  score = CASE WHEN records.score <> excluded.score AND ($6 = 0 OR records.score < excluded.score)"
      "          THEN excluded.score ELSE records.score END",
      {board_, ownerId, score, sortKey, metadata, best});
}

void Ranking::Remove(const std::string& ownerId) {
  db_.Execute(
      "INSERT INTO record_count_changes (board, sort_key, delta) SELECT board, sort_key, -1 FROM records"
      " WHERE board = $1 AND owner_id = $2",
      {board_, ownerId});
  db_.Execute("DELETE FROM records WHERE board = $1 AND owner_id = $2", {board_, ownerId});
}

void Ranking::Clear() {
  db_.Query("DELETE FROM records WHERE board = $1", {board_});
  db_.Query("DELETE FROM record_counts WHERE board = $1", {board_});
  db_.Query("DELETE FROM record_count_changes WHERE board = $1", {board_});
}

void Ranking::Recount() {
  db_.Query("DELETE FROM record_counts WHERE board = $1", {board_});
  db_.Query("DELETE FROM record_count_changes WHERE board = $1", {board_});
  const std::int64_t total = db_.QueryInt("SELECT COUNT(*) FROM records WHERE board = $1", {board_});
  if (total == 0) return;

  // Every entry half full: segments of half the largest, and as many of them to a group, and groups to a section.
  const std::int64_t step = shape_.Largest[0] / 2;
  std::vector<std::pair<std::string, std::int64_t>> entries{{"", step}};
  for (std::int64_t counted = step; counted < total; counted += step) {
    const auto next = db_.QueryOne(
        "SELECT sort_key FROM records WHERE board = $1 AND sort_key >= $2 ORDER BY sort_key LIMIT 1 OFFSET $3",
        {board_, entries.back().first, step});
    entries.emplace_back(next.value().Text(0), step);
  }
  entries.back().second = total - step * (std::ssize(entries) - 1);

  for (std::size_t tier = 0; tier < shape_.Largest.size(); ++tier) {
    for (const auto& [firstKey, size] : entries) Insert(tier, firstKey, size);
    if (tier + 1 == shape_.Largest.size()) break;
    const auto perEntry = static_cast<std::size_t>(shape_.Largest[tier + 1] / shape_.Largest[tier]);
    std::vector<std::pair<std::string, std::int64_t>> above;
    for (std::size_t index = 0; index < entries.size(); ++index) {
      if (index % perEntry == 0) above.emplace_back(entries[index].first, 0);
      above.back().second += entries[index].second;
    }
    entries = std::move(above);
  }
  CountSectionsAhead();
}

void Ranking::Settle() {
  // The first entry of each tier starts at the empty key, ahead of every record, and is never joined away.
  db_.Execute(
      "INSERT INTO record_counts (board, tier, first_key, size) VALUES ($1, 0, '', 0), ($1, 1, '', 0), ($1, 2, '', 0)"
      " ON CONFLICT DO NOTHING",
      {board_});
  // Each change goes to the segment where its key falls, summed so that an entry is written once. A group or section
  // starts where a segment starts, so the one that holds a segment holds its changes too: only the segments and groups
  // that changed are looked up in the tier above, not every change again.
  auto changed = db_.Query(
      "WITH segments AS ("
      "  SELECT (SELECT MAX(first_key) FROM record_counts WHERE board = $1 AND tier = 0"
      "          AND first_key <= changes.sort_key) AS first_key, SUM(delta) AS delta"
      "  FROM record_count_changes changes WHERE board = $1 GROUP BY 1),"
      " groups AS ("
      "  SELECT (SELECT MAX(first_key) FROM record_counts WHERE board = $1 AND tier = 1"
      "          AND first_key <= segments.first_key) AS first_key, SUM(delta) AS delta FROM segments GROUP BY 1),"
      " sections AS ("
      "  SELECT (SELECT MAX(first_key) FROM record_counts WHERE board = $1 AND tier = 2"
      "          AND first_key <= groups.first_key) AS first_key, SUM(delta) AS delta FROM groups GROUP BY 1),"
      " moved AS (SELECT 0 AS tier, first_key, delta FROM segments UNION ALL SELECT 1, first_key, delta FROM groups"
      "           UNION ALL SELECT 2, first_key, delta FROM sections)"
      " UPDATE record_counts SET size = size + moved.delta FROM moved"
      " WHERE record_counts.board = $1 AND record_counts.tier = moved.tier AND record_counts.first_key = "
      "moved.first_key"
      " RETURNING record_counts.tier, record_counts.first_key, record_counts.size",
      {board_});
  db_.Execute("DELETE FROM record_count_changes WHERE board = $1", {board_});
  Rebalance(std::move(changed));
  CountSectionsAhead();
}

void Ranking::CountSectionsAhead() {
  // Only the sections after one that changed are written. There are few of them, a board of 10^7 records has about 80.
  db_.Execute(
      "UPDATE record_counts SET ahead = counted.ahead"
      " FROM (SELECT first_key, CAST(COALESCE(SUM(size) OVER (ORDER BY first_key"
      "        ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS BIGINT) AS ahead"
      "       FROM record_counts WHERE board = $1 AND tier = 2) AS counted"
      " WHERE record_counts.board = $1 AND record_counts.tier = 2 AND record_counts.first_key = counted.first_key"
      " AND record_counts.ahead <> counted.ahead",
      {board_});
}

void Ranking::SettleAll(Connection& db) {
  // Each board is found in one step through the index, however many moves it has.
  std::vector<std::string> boards;
  for (Row& row :
       db.Query("WITH RECURSIVE boards (board) AS ("
                " SELECT MIN(board) FROM record_count_changes UNION ALL"
                " SELECT (SELECT MIN(board) FROM record_count_changes WHERE board > boards.board) FROM boards"
                " WHERE boards.board IS NOT NULL)"
                " SELECT board FROM boards WHERE board IS NOT NULL")) {
    boards.push_back(std::move(row.Cells[0]));
  }
  for (const std::string& board : boards) {
    // A board that another server is settling is left to it.
    db.Transaction(Access::SnapshotWrite, [&] {
      if (db.TryLock("board:" + board)) Ranking(db, board).Settle();
    });
  }
}

void Ranking::Rebalance(std::vector<Row> rows) {
  // From the bottom up, and each from what is stored now, since joining one entry may remove those above it.
  std::ranges::sort(rows, {}, [](const Row& row) { return row.Int(0); });
  for (const Row& row : rows) {
    const auto tier = static_cast<std::size_t>(row.Int(0));
    const std::string& firstKey = row.Text(1);
    const std::int64_t largest = shape_.Largest.at(tier);
    const auto due = [&](std::int64_t size) {
      return size > largest || (size < Smallest(largest) && !firstKey.empty());
    };
    if (!due(row.Int(2))) continue;
    const auto size = SizeOf(tier, firstKey);
    if (!size || !due(*size)) continue;
    if (*size > largest) {
      Split(tier, firstKey, *size);
    } else {
      Join(tier, firstKey);
    }
  }
}

std::optional<std::int64_t> Ranking::SizeOf(std::size_t tier, const std::string& firstKey) const {
  const auto row = db_.QueryOne("SELECT size FROM record_counts WHERE board = $1 AND tier = $2 AND first_key = $3",
                                {board_, Number(tier), firstKey});
  if (!row) return std::nullopt;
  return row->Int(0);
}

void Ranking::Split(std::size_t tier, const std::string& firstKey, std::int64_t size) {
  std::string middle;
  std::int64_t before = size / 2;
  if (tier == 0) {
    middle =
        db_.QueryOne(
               "SELECT sort_key FROM records WHERE board = $1 AND sort_key >= $2 ORDER BY sort_key LIMIT 1 OFFSET $3",
               {board_, firstKey, before})
            .value()
            .Text(0);
  } else {
    // The entries of the tier below that this one holds, up to where the next one of its own tier starts.
    const auto next = db_.QueryOne(
        "SELECT first_key FROM record_counts WHERE board = $1 AND tier = $2 AND first_key > $3"
        " ORDER BY first_key LIMIT 1",
        {board_, Number(tier), firstKey});
    const auto held = db_.Query(
        "SELECT first_key, size FROM record_counts WHERE board = $1 AND tier = $2 AND first_key >= $3"
        " AND first_key < $4 ORDER BY first_key",
        {board_, Number(tier - 1), firstKey, next ? std::string_view(next->Text(0)) : AfterEveryKey});
    before = 0;
    for (const Row& row : held) {
      if (before > 0 && before >= size / 2) {
        middle = row.Text(0);
        break;
      }
      before += row.Int(1);
    }
    // A single entry below holds it all; it is cut first, and this one the next time.
    if (middle.empty()) return;
  }
  Insert(tier, middle, size - before);
  Update(tier, firstKey, before);
  // Only an entry that was never cut, as after an upgrade of the tables, needs more than one cut.
  if (before > shape_.Largest[tier]) Split(tier, firstKey, before);
  if (size - before > shape_.Largest[tier]) Split(tier, middle, size - before);
}

void Ranking::Join(std::size_t tier, const std::string& firstKey) {
  // An entry starts only where one of each tier below starts, so the tiers above that start here are all next.
  for (; tier < shape_.Largest.size(); ++tier) {
    const auto size = SizeOf(tier, firstKey);
    if (!size) return;
    db_.Query("DELETE FROM record_counts WHERE board = $1 AND tier = $2 AND first_key = $3",
              {board_, Number(tier), firstKey});
    const Row previous =
        db_.QueryOne(
               "SELECT first_key, size FROM record_counts WHERE board = $1 AND tier = $2 AND first_key < $3"
               " ORDER BY first_key DESC LIMIT 1",
               {board_, Number(tier), firstKey})
            .value();
    const std::int64_t joined = previous.Int(1) + *size;
    Update(tier, previous.Text(0), joined);
    if (joined > shape_.Largest[tier]) Split(tier, previous.Text(0), joined);
  }
}

void Ranking::Insert(std::size_t tier, const std::string& firstKey, std::int64_t size) {
  db_.Query("INSERT INTO record_counts (board, tier, first_key, size) VALUES ($1, $2, $3, $4)",
            {board_, Number(tier), firstKey, size});
}

void Ranking::Update(std::size_t tier, const std::string& firstKey, std::int64_t size) {
  db_.Query("UPDATE record_counts SET size = $4 WHERE board = $1 AND tier = $2 AND first_key = $3",
            {board_, Number(tier), firstKey, size});
}

}  // namespace Crownspire::Server
