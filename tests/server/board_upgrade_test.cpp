#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>

#include "server/database/schema.h"
#include "server/leaderboards/ranking.h"
#include "server/support/old_tables.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

using Server::Ranking;

/// A board as the release that stored one tier of segment sizes left it, and what its order must be.
struct OldBoard {
  std::string Name;
  int Records;
  /// The size of the segment at the empty key; the old server let only that one get small.
  int FirstSegment;
  /// Owner to sort key.
  std::map<std::string, std::string> Keys;

  std::vector<std::string> Order() const {
    std::vector<std::string> keys;
    for (const auto& [owner, key] : Keys) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
  }
};

/// Tables as the previous release had them, filled as it wrote them, then brought up to date.
class BoardUpgrade : public testing::TestWithParam<Storage> {
 protected:
  void SetUp() override {
    database_ = GetParam() == Storage::Postgres ? Server::OpenPostgres(postgres_.emplace().Url(), Ignore)
                                                : Server::OpenSqlite(folder_.Path() + "/old.sqlite3", Ignore);
    db_ = database_->Connect(Server::Access::Write);
    Server::MigrateSchema(*db_);
    // The counted tiers came with the third migration; without it and those after, the tables are those of the
    // release before.
    ASSERT_NO_FATAL_FAILURE(UndoMigrationsAfter(*db_, 2));
  }

  static void Ignore(const std::string&) {}

  /// Records of distinct owners, ties in score told apart by time, cut into segments of 256 to 2,048 records each.
  void WriteTheOldWay(OldBoard& board) {
    db_->Transaction(Server::Access::Write, [&] {
      for (int index = 0; index < board.Records; ++index) {
        const std::string owner = fmt::format("{}-{}", board.Name, index);
        const std::int64_t score = random_() % 5000;
        const std::string key = Ranking::SortKey(score, DateTime{index * 1000LL}, owner);
        board.Keys[owner] = key;
        db_->Execute("INSERT INTO records (board, owner_id, score, sort_key, metadata) VALUES ($1, $2, $3, $4, '{}')",
                     {board.Name, owner, score, key});
      }
      const auto order = board.Order();
      std::string firstKey;
      std::size_t start = 0;
      std::size_t size = board.FirstSegment;
      do {
        db_->Execute("INSERT INTO record_segments (board, first_key, size) VALUES ($1, $2, $3)",
                     {board.Name, firstKey, static_cast<std::int64_t>(size)});
        start += size;
        if (start == order.size()) break;
        firstKey = order[start];
        // Only the first segment may hold fewer than 256.
        const std::size_t left = order.size() - start;
        size = left <= 2048 ? left : std::min(256 + random_() % (2048 - 256 + 1), left - 256);
      } while (true);
    });
  }

  /// Every entry counts the records up to the next of its tier and starts where one of the tier below starts; every
  /// record's rank, the top pages and owners' own ranks match the order counted plainly.
  void ExpectExact(const OldBoard& board, int rankStride) {
    SCOPED_TRACE(board.Name);
    const auto order = board.Order();
    for (int tier = 0; tier < 3; ++tier) {
      const auto rows =
          db_->Query("SELECT first_key, size FROM record_counts WHERE board = $1 AND tier = $2 ORDER BY first_key",
                     {board.Name, tier});
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.front().Text(0), "");
      for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto begin = std::ranges::lower_bound(order, rows[index].Text(0));
        const auto end =
            index + 1 < rows.size() ? std::ranges::lower_bound(order, rows[index + 1].Text(0)) : order.end();
        ASSERT_EQ(rows[index].Int(1), end - begin) << "tier " << tier << ", entry " << index;
        if (tier > 0) {
          ASSERT_EQ(
              db_->QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1 AND tier = $2 AND first_key = $3",
                            {board.Name, tier - 1, rows[index].Text(0)}),
              1)
              << "tier " << tier << ", entry " << index;
        }
        // The records on either side of where an entry starts are those a miscount shows first.
        if (begin != order.end()) {
          ASSERT_EQ(ranking(board).RankOf(*begin), begin - order.begin());
        }
        if (begin != order.begin()) {
          ASSERT_EQ(ranking(board).RankOf(*(begin - 1)), begin - order.begin() - 1);
        }
      }
    }
    for (std::size_t rank = 0; rank < order.size(); rank += rankStride) {
      ASSERT_EQ(ranking(board).RankOf(order[rank]), static_cast<std::int64_t>(rank)) << "rank " << rank;
    }
    // The pages a player turns through from the top, each from the last key of the one before.
    std::string cursor;
    for (std::size_t first = 0; first < std::min<std::size_t>(order.size(), 1000); first += 100) {
      const auto page = ranking(board).After(cursor, 100);
      ASSERT_EQ(page.size(), std::min<std::size_t>(100, order.size() - first));
      for (std::size_t index = 0; index < page.size(); ++index) ASSERT_EQ(page[index].SortKey, order[first + index]);
      cursor = page.back().SortKey;
    }
    for (const auto& [owner, key] : board.Keys) {
      if (random_() % std::max<std::size_t>(1, board.Keys.size() / 50) != 0) continue;
      const auto found = ranking(board).Find(owner);
      ASSERT_TRUE(found);
      EXPECT_EQ(ranking(board).RankOf(found->SortKey), std::ranges::lower_bound(order, key) - order.begin()) << owner;
    }
  }

  Ranking ranking(const OldBoard& board) { return Ranking(*db_, board.Name); }

  void Set(OldBoard& board, const std::string& owner, std::int64_t score) {
    ranking(board).Set(owner, score, "{}", now_);
    ranking(board).Settle();
    board.Keys[owner] = ranking(board).Find(owner).value().SortKey;
    now_ = now_.AddSeconds(1);
  }

  void Remove(OldBoard& board, const std::string& owner) {
    ranking(board).Remove(owner);
    ranking(board).Settle();
    board.Keys.erase(owner);
  }

  Files::TemporaryFolder folder_;
  std::optional<PostgresCluster> postgres_;
  std::unique_ptr<Server::Database> database_;
  std::unique_ptr<Server::Connection> db_;
  std::mt19937 random_{7};
  DateTime now_ = DateTime::Parse("2026-03-11T12:00:00Z").value();
};
ON_BOTH_DATABASES(BoardUpgrade);

TEST_P(BoardUpgrade, KeepsEveryRecordAndRankThroughTheUpgradeAndTheCutsAfterIt) {
  // One old segment bigger than a new one; more than a group; more than a section; one that was emptied.
  std::vector<OldBoard> boards{{"one", 300, 300}, {"many", 20000, 5}, {"huge", 263000, 2048}, {"emptied", 0, 0}};
  for (OldBoard& board : boards) WriteTheOldWay(board);
  const auto entries = [&](const char* board, int tier) {
    return db_->QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1 AND tier = $2", {board, tier});
  };
  // Each rank on the boards a test can afford to read whole, on the biggest every 997th and those at every cut.
  const auto rankStride = [](const OldBoard& board) { return board.Records > 30000 ? 997 : 1; };

  Server::MigrateSchema(*db_);
  EXPECT_EQ(db_->QueryInt("SELECT COUNT(*) FROM migrations"), 7);
  for (const OldBoard& board : boards) ExpectExact(board, rankStride(board));

  db_->Transaction(Server::Access::Write, [&] {
    for (OldBoard& board : boards) {
      if (board.Keys.empty()) {
        Set(board, "newcomer", 10);
        continue;
      }
      // To the top, to the bottom, out, and a newcomer in the middle: each cuts what it lands in.
      const auto order = board.Order();
      const auto ownerAt = [&](std::size_t rank) {
        return std::ranges::find_if(board.Keys, [&](const auto& entry) { return entry.second == order.at(rank); })
            ->first;
      };
      Set(board, ownerAt(order.size() / 2), 1'000'000);
      Set(board, ownerAt(order.size() / 3), 0);
      Remove(board, ownerAt(order.size() - 1));
      Set(board, "newcomer", 2500);
    }
  });
  for (const OldBoard& board : boards) ExpectExact(board, rankStride(board));
  EXPECT_GE(entries("one", 0), 2);
  EXPECT_GE(entries("many", 1), 3);
  EXPECT_EQ(entries("huge", 2), 2);

  // Emptying the start of a group or a section joins its first segment to the one before, in each tier it starts; the
  // entries that grow too big on the way are cut again. No entry of a tier above starts where no segment does.
  for (OldBoard& board : boards) {
    const auto starts = db_->Query(
        "SELECT first_key FROM record_counts WHERE board = $1 AND tier > 0 AND first_key > ''"
        " ORDER BY tier DESC, first_key LIMIT 5",
        {board.Name});
    for (const Server::Row& start : starts) {
      db_->Transaction(Server::Access::Write, [&] {
        while (db_->QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1 AND tier = 0 AND first_key = $2",
                             {board.Name, start.Text(0)}) > 0) {
          Remove(board, db_->QueryOne("SELECT owner_id FROM records WHERE board = $1 AND sort_key >= $2"
                                      " ORDER BY sort_key LIMIT 1",
                                      {board.Name, start.Text(0)})
                            .value()
                            .Text(0));
        }
      });
    }
    ExpectExact(board, rankStride(board));
  }
}

TEST_P(BoardUpgrade, CountsWhatTheSectionsAheadOfEachSectionHold) {
  Server::MigrateSchema(*db_);
  // Small sections, so that a few hundred records make many; the upgrade counts them as any board.
  OldBoard board{"sections", 600, 0};
  Ranking small(*db_, board.Name, Server::RankingShape{{8, 32, 128}});
  db_->Transaction(Server::Access::SnapshotWrite, [&] {
    for (int index = 0; index < board.Records; ++index) {
      const std::string owner = fmt::format("owner-{}", index);
      small.Set(owner, random_() % 5000, "{}", now_.AddSeconds(index));
      if (index % 50 == 49) small.Settle();
    }
    small.Settle();
  });
  for (const Server::RankedRecord& record : small.After("", board.Records)) board.Keys[record.OwnerId] = record.SortKey;
  ASSERT_GE(db_->QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1 AND tier = 2", {board.Name}), 5);

  // The tables as they were before sections counted what lies ahead of them.
  UndoMigrationsAfter(*db_, 4);
  Server::MigrateSchema(*db_);
  ExpectExact(board, 1);
}

}  // namespace
}  // namespace Crownspire::Testing
