/*
 * Checks what the server deletes by itself while it runs. The two pruning tests fill the database
 * first, then set tight limits in options_, restart the server and poll until the rows are gone,
 * because the deleting happens in the background. They count rows straight in the tables, so
 * leftovers that a request would not show are found too. The last test watches PostgreSQL's own
 * statistics instead.
 */
#include "server/leaderboards/ranking.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

SERVER_SUITE(Housekeeping);

TEST_P(Housekeeping, DeletesPastMonthsBoardsAndChatNobodyCanReadAndNothingElse) {
  const Session ann = Login("ann");
  const Session bob = Login("bob");
  const std::string tower(TowerBoards[0].Id);
  // The clock ends in March, so with two months kept, February and March stay and January goes.
  for (const char* month : {"2026-01-15T12:00:00Z", "2026-02-15T12:00:00Z", "2026-03-15T12:00:00Z"}) {
    SetTime(month);
    Do(ann, Score(tower, 10));
  }
  Do(ann, Score(PrestigeBoardId, 10));
  const std::string challenge(ClanChallengeBoardId);
  Db().Transaction(Server::Access::Write, [&] {
    for (const char* day : {"/2026-01-31", "/2026-02-01"})
      Server::Ranking(Db(), challenge + day).Set("x", 5, "{}", now_);
  });

  const std::string anns = Found({ann});
  const std::string bobs = Found({bob});
  Ear& ear = Listen(ann);
  // Five messages against a limit of three; the clock moves after each so that their order by time
  // is certain.
  for (int message = 0; message < 5; ++message) {
    Await(ear.Socket->Call(Chat(anns, std::to_string(message))));
    Advance(1);
  }
  const auto history = [&](const Session& member, const std::string& clan) {
    std::vector<std::string> texts;
    for (const ChannelMessage& message : Do(member, ListChannelMessages{clan, 100}).Messages) {
      texts.push_back(Decode<ChatMessagePayload>(message.Content).Message);
    }
    return texts;
  };
  // Bob's chat is within the limit of 3 from the start, so pruning must leave it exactly as it is.
  const auto bobsBefore = history(bob, bobs);
  ASSERT_LE(bobsBefore.size(), 3u);

  options_.BoardMonthsKept = 2;
  options_.ChatMessagesKept = 3;
  options_.PruneInterval = std::chrono::milliseconds(10);
  Restart();
  // A board with one record gives 4: its row in records and one entry in record_counts for each of
  // the three tiers. A board that is wholly gone gives 0.
  const auto stored = [&](const std::string& board) {
    return Db().QueryInt("SELECT COUNT(*) FROM records WHERE board = $1", {board}) +
           Db().QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1", {board});
  };
  PollUntil([&] { return stored(tower + "/2026-01") == 0 && history(ann, anns).size() == 3; });

  EXPECT_EQ(stored(challenge + "/2026-01-31"), 0);
  for (const std::string& kept :
       {tower + "/2026-02", tower + "/2026-03", challenge + "/2026-02-01", std::string(PrestigeBoardId)}) {
    EXPECT_EQ(stored(kept), 4) << kept;
  }
  EXPECT_THAT(history(ann, anns), ElementsAre("4", "3", "2"));
  EXPECT_EQ(history(bob, bobs), bobsBefore);
  // The plain board id reads the current month, so only the March score shows.
  EXPECT_EQ(Do(ann, ListRecords{tower, {}, 100}).Records.size(), 1u);
}

TEST_P(Housekeeping, DeletesAPastBoardAndALongChatThatTakeMoreThanOneBatch) {
  const Session ann = Login("ann");
  const std::string anns = Found({ann});
  const std::string pastBoard = std::string(TowerBoards[0].Id) + "/2025-01";
  // A little over one batch of each, written straight into the tables.
  constexpr int Rows = 5'010;
  Db().Transaction(Server::Access::Write, [&] {
    Db().Query(
        "WITH RECURSIVE counted (number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM counted WHERE number < $3)"
        " INSERT INTO records (board, owner_id, score, sort_key, metadata)"
        " SELECT $1, 'owner' || number, number, $2 || number, '{}' FROM counted",
        {pastBoard, "k", Rows});
    Db().Query(
        "WITH RECURSIVE counted (number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM counted WHERE number < $2)"
        " INSERT INTO messages (clan_id, sent_at, id, code, sender_id, username, content)"
        " SELECT $1, number, 'message' || number, 0, 'nobody', 'nobody', '{}' FROM counted",
        {anns, Rows});
    // The inserts went round Ranking, so the counts have to be built from the records; otherwise
    // the board would have no proper counts to delete.
    Server::Ranking(Db(), pastBoard).Recount();
  });

  options_.BoardMonthsKept = 2;
  options_.ChatMessagesKept = 3;
  options_.PruneInterval = std::chrono::milliseconds(10);
  Restart();
  const auto left = [&] {
    return Db().QueryInt("SELECT COUNT(*) FROM records WHERE board = $1", {pastBoard}) +
           Db().QueryInt("SELECT COUNT(*) FROM record_counts WHERE board = $1", {pastBoard}) +
           Db().QueryInt("SELECT COUNT(*) FROM messages WHERE clan_id = $1", {anns});
  };
  // Nothing of the board may be left, so the 3 rows are the messages kept.
  PollUntil([&] { return left() == 3; });
  // sent_at runs from 1 to 5,010, so the newest three are 5,008, 5,009 and 5,010.
  EXPECT_EQ(Db().QueryInt("SELECT MIN(sent_at) FROM messages WHERE clan_id = $1", {anns}), Rows - 2);
}

TEST_P(Housekeeping, FreesTheCountedMovesOfTheLeaderboardsEachSecondAfterItsOtherWork) {
  if (GetParam() != Storage::Postgres) GTEST_SKIP() << "SQLite frees deleted rows at once";
  const Session ann = Login("ann");
  Do(ann, Score(PrestigeBoardId, 10));
  // Once the pruning has read what it deletes, the vacuums that follow must still go through.
  const auto vacuums = [&] {
    // vacuum_count leaves out autovacuum, so a rise comes from VACUUM commands.
    return Db().QueryInt("SELECT vacuum_count FROM pg_stat_user_tables WHERE relname = 'record_count_changes'");
  };
  PollUntil([&] { return vacuums() >= 3; });
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM record_count_changes"), 0);
}

}  // namespace
}  // namespace Crownspire::Testing
