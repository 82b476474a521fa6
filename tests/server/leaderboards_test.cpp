/*
 * Checks that ranks, pages and stored counts agree with the records, both through requests to the
 * server and through Ranking directly. Records are counted in three tiers of record_counts, and
 * changes wait in record_count_changes until Settle works them in, so ranks are compared before
 * and after settling. The expected ranks come from reading the board in order with After, where a
 * record's place, from 0, is its rank. Small shapes make entries cut and join with few records.
 * The last tests ask PostgreSQL itself how it planned a statement.
 */
#include <fmt/core.h>

#include <random>
#include <thread>

#include "server/leaderboards/ranking.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

class Leaderboards : public ServerTest {
 protected:
  RecordPage Top(const Session& session, std::string_view board) {
    return Do(session, ListRecords{.BoardId = std::string(board), .Limit = 100});
  }

  /// Each entry counts the records up to the next of its tier, holds no more than its tier's largest, and starts
  /// where one of the tier below starts.
  void ExpectCountsExact(const Server::RankingShape& shape) {
    for (int tier = 0; tier < 3; ++tier) {
      const auto rows =
          Db().Query("SELECT first_key, size FROM record_counts WHERE tier = $1 ORDER BY first_key", {tier});
      ASSERT_FALSE(rows.empty());
      // The first entry has to start at the lowest possible key, or records ahead of it would be
      // counted nowhere.
      EXPECT_EQ(rows.front().Text(0), "");
      std::int64_t ahead = 0;
      for (std::size_t index = 0; index < rows.size(); ++index) {
        if (tier == 2) {
          // The stored running total must equal the sizes of the sections before this one. With
          // sections of 100, 90 and 50 records, ahead is 0, 100 and 190, so the size is added
          // after the comparison.
          ASSERT_EQ(
              Db().QueryInt("SELECT ahead FROM record_counts WHERE tier = 2 AND first_key = $1", {rows[index].Text(0)}),
              ahead)
              << "section " << index;
          ahead += rows[index].Int(1);
        }
        // The last entry has no next one to end it, so "~" stands in as an end that must sort
        // above every key.
        const std::string end = index + 1 < rows.size() ? rows[index + 1].Text(0) : "~";
        ASSERT_EQ(rows[index].Int(1),
                  Db().QueryInt("SELECT COUNT(*) FROM records WHERE sort_key >= $1 AND sort_key < $2",
                                {rows[index].Text(0), end}))
            << "tier " << tier << ", entry " << index;
        ASSERT_LE(rows[index].Int(1), shape.Largest[tier]);
        if (tier > 0) {
          // Exactly one, so both a missing entry and a doubled one in the tier below fail here.
          ASSERT_EQ(Db().QueryInt("SELECT COUNT(*) FROM record_counts WHERE tier = $1 AND first_key = $2",
                                  {tier - 1, rows[index].Text(0)}),
                    1);
        }
      }
    }
  }
};
ON_BOTH_DATABASES(Leaderboards);

TEST_P(Leaderboards, PrestigeIsSetForGoodAndTowersKeepTheBestOfTheMonth) {
  // One second before April, so that the step at the end of the test begins a new month.
  SetTime("2026-03-31T23:59:59Z");
  const Session ann = Login("ann");
  const std::string_view tower = TowerBoards[1].Id;
  for (const std::string_view board : {PrestigeBoardId, tower}) {
    Do(ann, Score(board, 40, "DE"));
    // The second score is lower: prestige takes the 25 while the tower stays at 40. The metadata
    // is replaced on both, hence FR.
    Do(ann, Score(board, 25, "FR"));
    EXPECT_EQ(Decode<RecordMetadata>(Top(ann, board).Records.at(0).Metadata).Location, "FR");
  }
  EXPECT_EQ(Top(ann, PrestigeBoardId).Records.at(0).Score, "25");
  EXPECT_EQ(Top(ann, tower).Records.at(0).Score, "40");
  EXPECT_THAT(Top(ann, TowerBoards[0].Id).Records, IsEmpty());

  Advance(1);
  EXPECT_EQ(Top(ann, PrestigeBoardId).Records.size(), 1u);
  EXPECT_THAT(Top(ann, tower).Records, IsEmpty());
}

TEST_P(Leaderboards, PagesAndOwnersAgreeOnRanksAndTheEarlierScoreWinsATie) {
  std::vector<Session> players;
  // Players 0, 2 and 4 tie at 7, reached in that order because the clock moves on after each.
  for (const int score : {7, 9, 7, 1, 7}) {
    players.push_back(Login(std::to_string(players.size())));
    Do(players.back(), Score(PrestigeBoardId, score));
    Advance(1);
  }
  // The same score again, at a later time, must not cost player 0 the place ahead of players 2 and
  // 4.
  Do(players[0], Score(PrestigeBoardId, 7));

  ListRecords request{std::string(PrestigeBoardId), {players[3].UserId(), "nobody", players[2].UserId()}, 2};
  std::vector<std::string> order;
  // Five records at two a page come as 2, 2 and 1; the empty cursor of the last page ends the
  // loop.
  do {
    const RecordPage page = Do(players[0], request);
    for (const LeaderboardRecord& record : page.Records) {
      EXPECT_EQ(record.Rank, std::to_string(order.size()));
      order.push_back(record.OwnerId);
    }
    ASSERT_EQ(page.OwnerRecords.size(), 2u);
    // Ranks are strings, so this joins "2" and "4": player 2 comes before player 3 although asked
    // for later, and "nobody" is left out. Every page carries both.
    EXPECT_EQ(page.OwnerRecords[0].Rank + page.OwnerRecords[1].Rank, "24");
    request.Cursor = page.NextCursor;
  } while (!request.Cursor.empty());
  EXPECT_THAT(order, ElementsAre(players[1].UserId(), players[0].UserId(), players[2].UserId(), players[4].UserId(),
                                 players[3].UserId()));

  // The loop left the cursor empty, so this reads the first page again and gets a genuine cursor
  // to spoil, and to try on another board.
  const std::string cursor = Do(players[0], request).NextCursor;
  EXPECT_EQ(Try(players[0], ListRecords{request.BoardId, {}, 2, "0" + cursor}), 400);
  EXPECT_EQ(Try(players[0], ListRecords{std::string(ClansBoardId), {}, 2, cursor}), 400);
  EXPECT_EQ(Try(players[0], ListRecords{request.BoardId, {}, 101}), 400);
}

TEST_P(Leaderboards, RefusesWritesThatWouldSpoilABoard) {
  const Session eve = Login("eve");
  EXPECT_EQ(Try(eve, Score(ClansBoardId, 5)), 403);
  EXPECT_EQ(Try(eve, Score("unknown", 5)), 404);
  EXPECT_EQ(Try(eve, Score(PrestigeBoardId, -1)), 400);
  // Each is sent with a valid score to a board that eve may write to, so only the metadata can be
  // the reason for the refusal.
  const std::string spoiled[] = {"",
                                 "[]",
                                 R"({"DisplayName":5})",
                                 R"({"DisplayName":"two\nlines"})",
                                 R"({"Avatar":"../../secret"})",
                                 Encode(RecordMetadata{std::string(65, 'x')})};
  for (const std::string& metadata : spoiled) {
    EXPECT_EQ(Try(eve, WriteRecord{std::string(PrestigeBoardId), 5, 0, metadata}), 400) << metadata;
  }
  EXPECT_THAT(Top(eve, PrestigeBoardId).Records, IsEmpty());
}

TEST_P(Leaderboards, RanksAndCountsStayExactWhileEntriesAreCutAndJoined) {
  constexpr int Players = 4500;
  // Small entries, so that a few thousand records cut and join every tier many times.
  const Server::RankingShape shape{{8, 32, 128}};
  Server::Ranking ranking(Db(), "test", shape);
  std::mt19937 random(1);
  const auto entries = [&](int tier) {
    return Db().QueryInt("SELECT COUNT(*) FROM record_counts WHERE tier = $1", {tier});
  };
  const auto settle = [&] { Db().Transaction(Server::Access::SnapshotWrite, [&] { ranking.Settle(); }); };
  const auto expectRanks = [&] {
    // This reads the whole board, so an index is the expected rank. Every 37th record is looked up
    // by key and by owner, about 122 of 4,500.
    const auto records = ranking.After("", Players);
    EXPECT_TRUE(std::ranges::is_sorted(records, std::greater(), &Server::RankedRecord::Score));
    for (int rank = 0; rank < std::ssize(records); rank += 37) {
      ASSERT_EQ(ranking.RankOf(records[rank].SortKey), rank);
      ASSERT_EQ(ranking.FindPlaced(records[rank].OwnerId).value().Rank, rank);
    }
  };
  const auto expectExact = [&] {
    expectRanks();
    ExpectCountsExact(shape);
  };
  // Each batch is settled on its own, and its ranks are exact before that too.
  const auto change = [&](int first, int end, const std::function<void(const std::string&)>& action) {
    // Works in whole batches of 100, so end minus first must be a multiple of 100, or action would
    // run past end.
    for (int batch = first; batch < end; batch += 100) {
      Db().Transaction(Server::Access::Write, [&] {
        for (int player = batch; player < batch + 100; ++player) action(std::to_string(player));
      });
      // This has to come before settle(): the batch's changes are still waiting, and the ranks
      // must include them.
      if (batch % 1000 == 0) expectRanks();
      settle();
    }
    expectExact();
  };

  change(0, Players, [&](const std::string& id) { ranking.Set(id, random() % 50, "{}", now_); });
  // A section holds 128 at most, so 4,500 records need at least 36; 8 is a loose bound.
  EXPECT_GE(entries(2), 8);

  // As the upgrade of the tables leaves it: one group and one section for the whole board, cut up as it changes.
  Db().Transaction(Server::Access::Write, [&] {
    Db().Query("DELETE FROM record_counts WHERE tier > 0");
    Db().Query(
        "INSERT INTO record_counts (board, tier, first_key, size) SELECT board, 1, '', SUM(size) FROM record_counts "
        "WHERE tier = 0 GROUP BY board");
    Db().Query(
        "INSERT INTO record_counts (board, tier, first_key, size) SELECT board, 2, '', SUM(size) FROM record_counts "
        "WHERE tier = 0 GROUP BY board");
  });
  // The new scores, 40 to 89, overlap the old 0 to 49, so records move across the whole board. The
  // check at the end of change() then demands groups of at most 32, though one group began with
  // all 4,500.
  change(0, 2500, [&](const std::string& id) { ranking.Set(id, 40 + random() % 50, "{}", now_); });
  EXPECT_GE(entries(2), 8);

  Db().Transaction(Server::Access::Write, [&] { ranking.Recount(); });
  expectExact();
  // Only players 0 to 199 stay, so entries must be joined as they empty: a board that merely
  // shrank them would keep its many sections.
  change(200, Players, [&](const std::string& id) { ranking.Remove(id); });
  EXPECT_LE(entries(0), 200);
  EXPECT_LT(entries(2), 8);
}

TEST_P(Leaderboards, AMoveOutOfASegmentThatIsJoinedAwayCountsWhereTheRecordLands) {
  // Segments of 16 at most, and joined below 2.
  Server::Ranking ranking(Db(), "test", Server::RankingShape{{16, 64, 256}});
  const auto set = [&](const std::string& owner, std::int64_t score) {
    Db().Transaction(Server::Access::Write, [&] { ranking.Set(owner, score, "{}", now_); });
    Db().Transaction(Server::Access::SnapshotWrite, [&] { ranking.Settle(); });
  };
  // Falling scores place a00 first and a16 last.
  for (int index = 0; index < 17; ++index) set(fmt::format("a{:02}", index), 1000 - index);
  // The 17th cut the board in two after a07; the second segment keeps a15 and a16.
  for (int index = 8; index < 15; ++index) {
    // Seven removals, each settled in its own transaction, take the second segment from 9 records
    // to 2, just short of being joined.
    Db().Transaction(Server::Access::Write, [&] {
      ranking.Remove(fmt::format("a{:02}", index));
      ranking.Settle();
    });
  }
  // These all rank above a00 and fill the first segment to 8 + 8 = 16, its largest size, without a
  // cut.
  for (int index = 0; index < 8; ++index) set(fmt::format("b{}", index), 2000 + index);

  // Leaving the second segment joins it to a full first one, which is cut again while the record is on its way up.
  set("a16", 5000);
  const auto records = ranking.After("", 100);
  // a00 to a07, a15, a16 and b0 to b7 make 18; the moved record must be there once.
  ASSERT_EQ(records.size(), 18u);
  for (int rank = 0; rank < std::ssize(records); ++rank) EXPECT_EQ(ranking.RankOf(records[rank].SortKey), rank);
}

TEST_P(Leaderboards, WritersOfOneBoardGoSideBySideWhileOthersSettleAndTheCountsStayExact) {
  if (GetParam() != Storage::Postgres) GTEST_SKIP() << "SQLite has one writer";
  const Server::RankingShape shape{{8, 32, 128}};
  const auto database = Server::OpenPostgres(postgres_->Url(), {});
  std::vector<std::jthread> threads;
  // Counts the writers still at work; the settlers go on until it reaches 0.
  std::atomic<int> writing = 4;
  for (int writer = 0; writer < 4; ++writer) {
    threads.emplace_back([&, writer] {
      const auto db = database->Connect(Server::Access::Write);
      Server::Ranking ranking(*db, "test", shape);
      std::mt19937 random(writer);
      for (int commit = 0; commit < 150; ++commit) {
        db->PatientTransaction(Server::Access::Write, [&] {
          for (int move = 0; move < 4; ++move) {
            // Each writer has its own 120 owners, so the writers meet on the board's counts but
            // never on one player's record.
            const std::string owner = fmt::format("{}-{}", writer, random() % 120);
            if (random() % 10 == 0) {
              ranking.Remove(owner);
            } else {
              ranking.Set(owner, random() % 1000, "{}", now_.load().AddSeconds(commit), Server::Keeping::Latest);
            }
          }
        });
      }
      --writing;
    });
  }
  for (int settler = 0; settler < 2; ++settler) {
    threads.emplace_back([&] {
      const auto db = database->Connect(Server::Access::Write);
      do {
        try {
          db->Transaction(Server::Access::SnapshotWrite, [&] {
            // The two settlers compete for the lock, and the one that doesn't get it skips this
            // round instead of waiting.
            if (db->TryLock("board:test")) Server::Ranking(*db, "test", shape).Settle();
          });
        } catch (const Server::Contended&) {
        }
      } while (writing > 0);
    });
  }
  // Destroying a jthread joins it, so from here on the board is at rest.
  threads.clear();

  Server::Ranking ranking(Db(), "test", shape);
  // Four writers with 120 owners each leave at most 480 records, so 1,000 reads them all.
  const auto records = ranking.After("", 1000);
  for (int rank = 0; rank < std::ssize(records); ++rank) {
    ASSERT_EQ(ranking.RankOf(records[rank].SortKey), rank);
    ASSERT_EQ(ranking.FindPlaced(records[rank].OwnerId).value().Rank, rank);
  }
  // A writer may commit after the settlers' last pass, so some changes can still be waiting. The
  // ranks above were checked with those, and the same keys must have the same ranks once they are
  // settled.
  Db().Transaction(Server::Access::SnapshotWrite, [&] { ranking.Settle(); });
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM record_count_changes"), 0);
  ExpectCountsExact(shape);
  for (int rank = 0; rank < std::ssize(records); ++rank) ASSERT_EQ(ranking.RankOf(records[rank].SortKey), rank);
}

// Only PostgreSQL chooses, call by call, whether to plan a statement afresh for its values.
class LeaderboardPlans : public ServerTest {};
INSTANTIATE_TEST_SUITE_P(, LeaderboardPlans, testing::Values(Storage::Postgres));

TEST_P(LeaderboardPlans, RanksAreNotPlannedAfreshAfterTheBoardGrew) {
  Server::Ranking ranking(Db(), "test");
  const auto grow = [&](int from, int to) {
    Db().Transaction(Server::Access::Write, [&] {
      // Multiplying and taking the remainder scatters the keys over the board while keeping them
      // distinct: n = 1 gives 7919, which is 1eef in hex, padded to 16 digits and followed by p1.
      // The upper end, to, is left out, so the next call can start there.
      Db().Query(
          "INSERT INTO records (board, owner_id, score, sort_key, metadata) SELECT 'test', 'p' || n, 0,"
          " lpad(to_hex(n * 7919 % 1000003), 16, '0') || 'p' || n, '{}' FROM generate_series($1, $2 - 1) AS n",
          {from, to});
      ranking.Recount();
    });
    Db().RunScript("ANALYZE");
  };
  // PostgreSQL plans the first five runs of a prepared statement for their values and only then
  // weighs a general plan, so 20 runs of each get past that point.
  const auto rankSome = [&] {
    for (const Server::RankedRecord& record : ranking.After("", 20)) {
      ranking.RankOf(record.SortKey);
      ranking.FindPlaced(record.OwnerId);
    }
  };
  // Both statements that rank: by a sort key, and by an owner.
  const auto plansMade = [&] {
    // Without this check, a statement that no longer began with these words would leave nothing to
    // sum, and the comparison would prove nothing. The view lists the statements of its own
    // session, so the ranking must use the same connection.
    EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE 'WITH sought%'"), 2);
    return Db().QueryInt("SELECT SUM(custom_plans) FROM pg_prepared_statements WHERE statement LIKE 'WITH sought%'");
  };

  // The first calls are on a small board, as on a server that started when the board was new.
  grow(0, 100);
  rankSome();
  grow(100, 100'000);
  const std::int64_t before = plansMade();
  rankSome();
  EXPECT_EQ(plansMade(), before);
  // The last of the first 20 records has rank 19, counted from 0, so the reused plans still give
  // right answers.
  EXPECT_EQ(ranking.RankOf(ranking.After("", 20).back().SortKey), 19);
  EXPECT_EQ(ranking.FindPlaced(ranking.After("", 20).back().OwnerId).value().Rank, 19);
}

TEST_P(LeaderboardPlans, APageIsNotCompiledHoweverCostlyItsPlanLooks) {
  Server::Ranking ranking(Db(), "test");
  Db().Transaction(Server::Access::Write, [&] { ranking.Set("p1", 5, "{}", now_); });
  // As if the board were so large that a page's plan, made for all values, looked worth compiling.
  Db().RunScript("SET jit_above_cost = 0; SET jit_inline_above_cost = 0; SET jit_optimize_above_cost = 0");
  std::string plan;
  // EXPLAIN gives one row for each line of the plan, joined here so that the whole plan can be
  // searched and shown.
  for (const Server::Row& row : Db().Query("EXPLAIN (ANALYZE) SELECT owner_id, score, sort_key, metadata FROM records"
                                           " WHERE board = 'test' AND sort_key > '' ORDER BY sort_key LIMIT 101")) {
    plan += row.Text(0) + "\n";
  }
  // A plan that was compiled reports a JIT section. With the thresholds at 0, a low cost can't be
  // why it is missing. EXPECT lets the test go on after a failure, so the settings are still
  // reset.
  EXPECT_EQ(plan.find("JIT"), std::string::npos) << plan;
  Db().RunScript("RESET jit_above_cost; RESET jit_inline_above_cost; RESET jit_optimize_above_cost");
}

}  // namespace
}  // namespace Crownspire::Testing
