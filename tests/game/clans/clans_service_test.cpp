/*
 * Asks the clan service, mostly past the screens, what it keeps and for how long: caches within
 * one run, crowns not yet sent, and the bonus across a restart.
 */
#include "game/clans/clans_test.h"
#include "game/online/cloud_service.h"

namespace Crownspire::Clans {
namespace {

using ClansServiceTest = ClansTest;

TEST_F(ClansServiceTest, TheCachesLastFiveSecondsAndServeOnlyTheSameClan) {
  NewPlayer("Ann");
  const ClanInfo other = Found("Owls");
  NewPlayer("Bob");
  const ClanInfo mine = Found("Larks");
  Await(Service().GetMyClan(false));
  Await(Service().GetClanUsers(mine.Id, false));

  // Four seconds are within the five, and two more make six. A promise that is not pending was
  // answered without the server.
  Player().Wait(4);
  EXPECT_FALSE(Service().GetMyClan(true).IsPending());
  EXPECT_FALSE(Service().GetClanUsers(mine.Id, true).IsPending());
  EXPECT_EQ(Await(Service().GetClanUsers(other.Id, true)).at(0).DisplayName, "Ann");
  Player().Wait(2);
  EXPECT_TRUE(Service().GetMyClan(true).IsPending());
}

TEST_F(ClansServiceTest, CrownsThatWereNeverSentCountForAJoin) {
  NewPlayer("Ann");
  const ClanInfo clan = Found("Owls");
  ASSERT_TRUE(Await(Service().UpdateMinPrestige(clan.Id, 30)));

  NewPlayer("Bob", 6);
  // The server knows 29.995 while Bob's save holds 30, so the join passes only if the crowns are
  // sent first.
  Await(Cloud::CloudService::SendTopPrestige(29.995, "Bob", ""));
  Join(clan);
  EXPECT_EQ(Await(Service().RequireMyClan(false)).UsersCount, 2);
}

TEST_F(ClansServiceTest, TheBonusLastsThroughARestartWithoutTheServer) {
  NewPlayer("Ann");
  const ClanInfo clan = Found("Owls");
  Await(ClansService::SendChallengeResult(clan.Id, 50));
  Await(Service().GetMyClan(false));

  server_.Stop();
  ExpectError("");
  PickUp("Ann");
  Play("open-city Megapolis");
  Settle();
  EXPECT_EQ(CoinBonus(), 4);
}

}  // namespace
}  // namespace Crownspire::Clans
