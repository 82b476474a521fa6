#include <random>

#include "server/leaderboards/ranking.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

class Leaderboards : public ServerTest {
 protected:
  RecordPage Top(const Session& session, std::string_view board) {
    return Do(session, ListRecords{.BoardId = std::string(board), .Limit = 100});
  }
};
ON_BOTH_DATABASES(Leaderboards);

TEST_P(Leaderboards, PrestigeIsSetForGoodAndTowersKeepTheBestOfTheMonth) {
  SetTime("2026-03-31T23:59:59Z");
  const Session ann = Login("ann");
  const std::string_view tower = TowerBoards[1].Id;
  for (const std::string_view board : {PrestigeBoardId, tower}) {
    Do(ann, Score(board, 40, "DE"));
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
  for (const int score : {7, 9, 7, 1, 7}) {
    players.push_back(Login(std::to_string(players.size())));
    Do(players.back(), Score(PrestigeBoardId, score));
    Advance(1);
  }
  Do(players[0], Score(PrestigeBoardId, 7));

  ListRecords request{std::string(PrestigeBoardId), {players[3].UserId(), "nobody", players[2].UserId()}, 2};
  std::vector<std::string> order;
  do {
    const RecordPage page = Do(players[0], request);
    for (const LeaderboardRecord& record : page.Records) {
      EXPECT_EQ(record.Rank, std::to_string(order.size()));
      order.push_back(record.OwnerId);
    }
    ASSERT_EQ(page.OwnerRecords.size(), 2u);
    EXPECT_EQ(page.OwnerRecords[0].Rank + page.OwnerRecords[1].Rank, "24");
    request.Cursor = page.NextCursor;
  } while (!request.Cursor.empty());
  EXPECT_THAT(order, ElementsAre(players[1].UserId(), players[0].UserId(), players[2].UserId(), players[4].UserId(),
                                 players[3].UserId()));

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

TEST_P(Leaderboards, RanksStayExactWhileSegmentsSplitAndMerge) {
  constexpr int Players = 4500;
  Server::Ranking ranking(Db(), "test");
  std::mt19937 random(1);
  const auto change = [&](int first, int end, const std::function<void(const std::string&)>& action) {
    for (int batch = first; batch < end; batch += 100) {
      Db().Transaction(Server::Access::Write, [&] {
        for (int player = batch; player < batch + 100; ++player) action(std::to_string(player));
      });
    }
    const auto records = ranking.After("", Players);
    EXPECT_TRUE(std::ranges::is_sorted(records, std::greater(), &Server::RankedRecord::Score));
    for (int rank = 0; rank < std::ssize(records); rank += 37) ASSERT_EQ(ranking.RankOf(records[rank].SortKey), rank);
  };
  const auto segments = [&] { return Db().QueryInt("SELECT COUNT(*) FROM record_segments"); };

  change(0, Players, [&](const std::string& id) { ranking.Set(id, random() % 50, "{}", now_); });
  EXPECT_GE(segments(), 3);
  change(0, 2500, [&](const std::string& id) { ranking.Set(id, 40 + random() % 50, "{}", now_); });
  change(200, Players, [&](const std::string& id) { ranking.Remove(id); });
  EXPECT_EQ(segments(), 1);
}

}  // namespace
}  // namespace Crownspire::Testing
