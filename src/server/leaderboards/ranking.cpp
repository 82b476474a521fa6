#include "server/leaderboards/ranking.h"

#include <fmt/core.h>

#include <limits>

#include "server/database/database.h"

namespace Crownspire::Server {
namespace {

constexpr std::int64_t LargestSegment = 2048;
constexpr std::int64_t SmallestSegment = 256;

std::string MakeSortKey(std::int64_t score, DateTime reached, const std::string& ownerId) {
  return fmt::format("{:016x}{:016x}{}", std::numeric_limits<std::int64_t>::max() - score, reached.Ticks, ownerId);
}

RankedRecord ToRecord(const Row& row) {
  return {row.Text(0), row.Int(1), row.Text(2), row.Text(3)};
}

}  // namespace

std::optional<RankedRecord> Ranking::Find(const std::string& ownerId) const {
  const auto row = db_.QueryOne(
      "SELECT owner_id, score, sort_key, metadata FROM records WHERE board = $1 AND owner_id = $2", {board_, ownerId});
  if (!row) return std::nullopt;
  return ToRecord(*row);
}

std::int64_t Ranking::RankOf(const std::string& sortKey) const {
  const auto segment = db_.QueryOne("SELECT MAX(first_key) FROM record_segments WHERE board = $1 AND first_key <= $2",
                                    {board_, sortKey});
  const std::string& firstKey = segment.value().Text(0);
  return db_.QueryInt("SELECT SUM(size) FROM record_segments WHERE board = $1 AND first_key < $2", {board_, firstKey}) +
         db_.QueryInt("SELECT COUNT(*) FROM records WHERE board = $1 AND sort_key >= $2 AND sort_key < $3",
                      {board_, firstKey, sortKey});
}

std::vector<RankedRecord> Ranking::After(const std::string& sortKey, int limit) const {
  const auto rows = db_.Query(
      "SELECT owner_id, score, sort_key, metadata FROM records WHERE board = $1 AND sort_key > $2"
      " ORDER BY sort_key LIMIT $3",
      {board_, sortKey, limit});
  std::vector<RankedRecord> records;
  for (const Row& row : rows) records.push_back(ToRecord(row));
  return records;
}

void Ranking::Set(const std::string& ownerId, std::int64_t score, const std::string& metadata, DateTime now) {
  // The segments' sizes are read and then written.
  db_.Lock("board:" + board_);
  const auto old = Find(ownerId);
  if (old && old->Score == score) {
    db_.Execute("UPDATE records SET metadata = $3 WHERE board = $1 AND owner_id = $2", {board_, ownerId, metadata});
    return;
  }
  const std::string sortKey = MakeSortKey(score, now, ownerId);
  if (old) {
    // Changed in place, the row keeps its page and its place in the owners' index, so the commit writes fewer pages.
    db_.Execute("UPDATE records SET score = $3, sort_key = $4, metadata = $5 WHERE board = $1 AND owner_id = $2",
                {board_, ownerId, score, sortKey, metadata});
    ResizeSegment(old->SortKey, -1);
  } else {
    db_.Execute("INSERT INTO records (board, owner_id, score, sort_key, metadata) VALUES ($1, $2, $3, $4, $5)",
                {board_, ownerId, score, sortKey, metadata});
  }
  ResizeSegment(sortKey, +1);
}

void Ranking::Remove(const std::string& ownerId) {
  db_.Lock("board:" + board_);
  const auto removed =
      db_.QueryOne("DELETE FROM records WHERE board = $1 AND owner_id = $2 RETURNING sort_key", {board_, ownerId});
  if (removed) ResizeSegment(removed->Text(0), -1);
}

void Ranking::ResizeSegment(const std::string& sortKey, std::int64_t change) {
  const auto segment = db_.QueryOne(
      "SELECT first_key, size FROM record_segments WHERE board = $1 AND first_key <= $2"
      " ORDER BY first_key DESC LIMIT 1",
      {board_, sortKey});
  // The first segment starts at the empty key, ahead of every record, and is never merged away.
  if (!segment) return AddSegment("", change);

  const std::string& firstKey = segment->Text(0);
  std::int64_t size = segment->Int(1) + change;
  if (size < SmallestSegment && !firstKey.empty()) {
    db_.Execute("DELETE FROM record_segments WHERE board = $1 AND first_key = $2", {board_, firstKey});
    return ResizeSegment(firstKey, size);
  }
  if (size > LargestSegment) {
    const std::int64_t kept = size / 2;
    const auto middle = db_.QueryOne(
        "SELECT sort_key FROM records WHERE board = $1 AND sort_key >= $2 ORDER BY sort_key LIMIT 1 OFFSET $3",
        {board_, firstKey, kept});
    AddSegment(middle.value().Text(0), size - kept);
    size = kept;
  }
  db_.Execute("UPDATE record_segments SET size = $3 WHERE board = $1 AND first_key = $2", {board_, firstKey, size});
}

void Ranking::AddSegment(const std::string& firstKey, std::int64_t size) {
  db_.Execute("INSERT INTO record_segments (board, first_key, size) VALUES ($1, $2, $3)", {board_, firstKey, size});
}

}  // namespace Crownspire::Server
