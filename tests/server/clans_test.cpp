/*
 * Checks the rules of clans through the calls a game client makes: founding, joining, roles, the
 * prestige board and the daily challenge. Each test starts from the three players of the fixture,
 * changes the clan with Do or expects a status from Try, and then reads it back. The refusals
 * matter as much as the successes, so tests often look at the stored state after them. Prestige is
 * scored in hundredths of the crowns a clan shows, and the challenge depends on the day the test
 * sets.
 */
#include "base/text.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

class Clans : public ServerTest {
 protected:
  // Reads the clan as a player outside it, so what the tests see needs no membership.
  ClanInfo Info(const std::string& clan) { return Do(Login("visitor"), FetchGroupInfo{clan}); }
  ClanInfoMetadata Details(const std::string& clan) { return Decode<ClanInfoMetadata>(Info(clan).Metadata); }

  const Session ann = Login("ann");
  const Session bob = Login("bob");
  const Session cat = Login("cat");
};
ON_BOTH_DATABASES(Clans);

TEST_P(Clans, AreFoundedFoundAndDeleted) {
  Do(ann, UpdateAccount{.Location = "SE"});
  EXPECT_EQ(Try(ann, CreateGroup{" ab ", "Motto"}), 400);
  EXPECT_EQ(Try(ann, CreateGroup{"Masons", std::string(65, 'x')}), 400);
  // The name has 32 letters of two bytes each, 64 bytes in all. The motto brings quotes and a
  // backslash, which have to come back escaped in the metadata.
  const ClanInfo clan = Do(ann, CreateGroup{Strings::Encode(std::u32string(32, U'ж')), R"(Say "hi" \o/)"});
  EXPECT_THAT(clan.Code, testing::MatchesRegex("[A-Z0-9]{5}"));
  EXPECT_EQ(clan.AdminId, ann.UserId());
  EXPECT_EQ(clan.Metadata, R"({"Motto":"Say \"hi\" \\o/","ChallengeIndex":1,"ChallengeUpdated":0.0,"SubAdminIds":[]})");
  EXPECT_EQ(Try(ann, CreateGroup{"Second", "Motto"}), 409);
  // The refused second clan and the two with bad names or mottos have left no row.
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM clans"), 1);

  EXPECT_EQ(Await(client_->Rpc(bob, "find_group_by_code", R"({"Code":")" + clan.Code + "\"}")),
            R"({"id":")" + clan.Id + R"(","name":")" + clan.Name +
                R"(","location":"SE","userscount":1,"prestige":0.0,"prestigetojoin":0,"disabletime":0})");
  // An unknown code is no error: the answer is a clan with an empty Id.
  EXPECT_EQ(Do(bob, FindGroupByCode{"00000"}).Id, "");

  // There are now two clans, Ann's that asks for nothing and Bob's that asks for 50. The second
  // number is the crowns a player has, so 49 finds one and 50 finds both, while the first number
  // caps the count.
  Do(bob, UpdateGroupMinPrestige{Found({bob}), 50});
  EXPECT_EQ(Do(cat, FindRandomGroups{7, 49}).size(), 1u);
  EXPECT_EQ(Do(cat, FindRandomGroups{7, 50}).size(), 2u);
  EXPECT_EQ(Do(cat, FindRandomGroups{1, 50}).size(), 1u);

  Do(ann, DeleteGroup{clan.Id});
  EXPECT_THAT(Do(ann, ListMyGroups{}).Groups, IsEmpty());
  EXPECT_EQ(Try(ann, FetchGroupInfo{clan.Id}), 404);
  EXPECT_EQ(Await(client_->Rpc(cat, "find_random_groups", R"({"Count":7,"MinPrestige":0})")), "[]");
  // The one record left belongs to Bob's clan, so deleting a clan takes it off the board too.
  EXPECT_EQ(Do(ann, ListRecords{std::string(ClansBoardId), {}, 10}).Records.size(), 1u);
}

TEST_P(Clans, JoiningNeedsTheCrownsAnOpenClanAndNoOther) {
  const std::string clan = Found({ann});
  Do(ann, UpdateGroupMinPrestige{clan, 30});
  // The clan asks for 30 crowns and the board counts hundredths: 2999 is 29.99 and falls short,
  // 3000 is just enough.
  Do(bob, Score(PrestigeBoardId, 2999));
  EXPECT_EQ(Try(bob, JoinGroup{clan}), 403);
  Do(bob, Score(PrestigeBoardId, 3000));
  EXPECT_EQ(Try(bob, JoinGroup{clan}), Ok);
  // Joining the clan one is already in succeeds and changes nothing, so a client may repeat the
  // call. Only another clan is a conflict.
  EXPECT_EQ(Try(bob, JoinGroup{clan}), Ok);
  EXPECT_EQ(Do(bob, ListMyGroups{}).Groups.at(0).Id, clan);
  EXPECT_EQ(Try(bob, JoinGroup{Found({cat})}), 409);

  Do(bob, LeaveGroup{clan});
  // Bob has left and still has his 3000, so the refusal below can only come from the clan being
  // disabled.
  Db().Query("UPDATE clans SET disabled_at = 1");
  EXPECT_EQ(Try(bob, JoinGroup{clan}), 403);
}

TEST_P(Clans, FortyJoiningAtOnceLeaveTheClanAtItsCap) {
  // With PostgreSQL half of them come through a second server.
  std::optional<Server::GameServer> second;
  if (postgres_) second.emplace(options_);
  // Without a second server this client leads to the first one as well, and the loop below needs
  // no case of its own.
  BackendClient& otherDoor = ClientOf(second ? second->Url() : server_->Url(), server_->ServerKey());
  const std::string clan = Found({ann});
  std::vector<Session> players;
  for (int number = 0; number < 40; ++number) players.push_back(Login(std::to_string(number)));

  // All forty calls are sent before any answer is awaited, so that they compete for the last
  // places.
  std::vector<Promise<>> joins;
  for (const Session& player : players) {
    joins.push_back((joins.size() % 2 == 0 ? *client_ : otherDoor).Call(player, JoinGroup{clan}));
  }
  std::map<int, int> outcomes;
  for (const auto& join : joins) ++outcomes[StatusOf(join)];
  // Ann holds one of the 25 places, so 24 of the 40 get in and the other 16 are told of a
  // conflict.
  EXPECT_THAT(outcomes, ElementsAre(testing::Pair(Ok, 24), testing::Pair(409, 16)));
  EXPECT_EQ(Info(clan).UsersCount, 25);
  // A full clan is not offered to players who look for one.
  EXPECT_THAT(Do(bob, FindRandomGroups{7, 0}), IsEmpty());
}

TEST_P(Clans, ARefusedWriteLeavesNothingBehindAndSparesTheWritesThatShareItsCommit) {
  Found({ann});
  std::vector<Promise<ClanInfo>> refused;
  std::vector<Promise<Session>> accepted;
  // Holding the write lock, or on PostgreSQL Ann's, makes the requests queue up.
  Db().Transaction(Server::Access::Write, [&] {
    Db().Lock("user:" + ann.UserId());
    Db().Flush();
    // Refused and accepted writes alternate, so that those which end up in one commit are likely
    // to be of both kinds.
    for (int number = 0; number < 10; ++number) {
      refused.push_back(client_->Call(ann, CreateGroup{"Second", "Motto"}));
      accepted.push_back(client_->AuthenticateCustom("newcomer-" + std::to_string(number)));
    }
    // This read is answered while the lock is still held: reading an account does not wait for a
    // write to it.
    Do(ann, GetAccount{});
  });
  for (const auto& request : refused) EXPECT_EQ(StatusOf(request), 409);
  for (const auto& login : accepted) EXPECT_EQ(Try(Await(login), GetAccount{}), Ok);
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM clans"), 1);
}

TEST_P(Clans, EachRoleHasItsRightsAndNoMore) {
  const Session deputy = Login("deputy");
  const Session deputy2 = Login("deputy2");
  const Session stranger = Login("stranger");
  const std::string clan = Found({ann, deputy, deputy2, bob, cat});
  Found({stranger});
  for (const Session& player : {deputy, deputy2}) Do(ann, PromoteGroupUser{clan, player.UserId()});

  // These rights are the owner's alone, and neither she nor a deputy can be kicked by any of the
  // three. The deputy is tried along with a plain member and a player from another clan.
  for (const Session& player : {deputy, bob, stranger}) {
    EXPECT_EQ(Try(player, UpdateMotto{clan, "Mine now"}), 403);
    EXPECT_EQ(Try(player, PromoteGroupUser{clan, cat.UserId()}), 403);
    EXPECT_EQ(Try(player, DemoteClanUser{clan, deputy2.UserId()}), 403);
    EXPECT_EQ(Try(player, ChangeClanOwner{clan, player.UserId()}), 403);
    EXPECT_EQ(Try(player, DeleteGroup{clan}), 403);
    EXPECT_EQ(Try(player, KickGroupUser{clan, ann.UserId()}), 403);
    EXPECT_EQ(Try(player, KickGroupUser{clan, deputy2.UserId()}), 403);
  }
  // A deputy may do these two things, as shown further down; a plain member may not.
  for (const Session& player : {bob, stranger}) {
    EXPECT_EQ(Try(player, UpdateGroupMinPrestige{clan, 5}), 403);
    EXPECT_EQ(Try(player, KickGroupUser{clan, cat.UserId()}), 403);
  }
  EXPECT_EQ(Try(ann, KickGroupUser{clan, ann.UserId()}), 403);
  EXPECT_EQ(Try(ann, KickGroupUser{clan, stranger.UserId()}), 404);
  EXPECT_EQ(Try(ann, ChangeClanOwner{clan, stranger.UserId()}), 404);
  EXPECT_EQ(Try(ann, PromoteGroupUser{clan, ann.UserId()}), 409);
  EXPECT_EQ(Try(ann, LeaveGroup{clan}), 403);
  // Ann can neither leave nor delete the clan while she owns it and others are in it. Alone in
  // hers, as in the first test, she could delete it.
  EXPECT_EQ(Try(ann, DeleteGroup{clan}), 409);
  EXPECT_THAT(Details(clan).SubAdminIds, ElementsAre(deputy.UserId(), deputy2.UserId()));

  EXPECT_EQ(Do(ann, UpdateMotto{clan, "Higher"}), "success");
  Do(deputy, UpdateGroupMinPrestige{clan, 5});
  Do(deputy, KickGroupUser{clan, cat.UserId()});
  Do(ann, KickGroupUser{clan, deputy2.UserId()});
  Do(ann, PromoteGroupUser{clan, bob.UserId()});
  // The new owner comes off the list of deputies and Ann is not put on it. She is a plain member
  // from here on, which is why she can leave below.
  Do(ann, ChangeClanOwner{clan, deputy.UserId()});
  EXPECT_THAT(Details(clan).SubAdminIds, ElementsAre(bob.UserId()));
  Do(deputy, DemoteClanUser{clan, bob.UserId()});
  Do(ann, LeaveGroup{clan});
  Do(deputy, PromoteGroupUser{clan, bob.UserId()});
  // Bob leaves as a deputy, and the empty list at the end shows that leaving took the rank with
  // it. Of the five members only the new owner remains.
  Do(bob, LeaveGroup{clan});

  const ClanInfo info = Info(clan);
  EXPECT_EQ(info.AdminId, deputy.UserId());
  EXPECT_EQ(info.UsersCount, 1);
  EXPECT_EQ(info.PrestigeToJoin, 5);
  EXPECT_EQ(Details(clan).Motto, "Higher");
  EXPECT_THAT(Details(clan).SubAdminIds, IsEmpty());
}

TEST_P(Clans, TheClansBoardFollowsTheMembersCrowns) {
  Do(ann, Score(PrestigeBoardId, 1050));
  Do(cat, Score(PrestigeBoardId, 2000));
  const std::string clan = Found({ann, bob});
  Found({cat});
  EXPECT_EQ(Info(clan).Rank, 2);

  // The clan goes from 1050 to 1050 + 1225 = 2275, shown as 22.75, and passes the 20 of Cat's
  // clan.
  Do(bob, Score(PrestigeBoardId, 1225));
  EXPECT_EQ(Info(clan).Rank, 1);
  EXPECT_EQ(Info(clan).Prestige, 22.75);
  EXPECT_EQ(Do(cat, GetClanUsers{clan}).at(1).Prestige, 12.25);
  const LeaderboardRecord top = Do(cat, ListRecords{std::string(ClansBoardId)}).Records.at(0);
  EXPECT_EQ(top.OwnerId, clan);
  EXPECT_EQ(top.Score, "2275");
  EXPECT_EQ(top.Metadata, R"({"DisplayName":"Masons","Avatar":"","Version":"","Location":"INT"})");

  Do(bob, LeaveGroup{clan});
  EXPECT_EQ(Info(clan).Prestige, 10.5);
}

TEST_P(Clans, TheChallengeRaisesTheLevelOnceADay) {
  SetTime("2026-03-14T00:00:00Z");  // A Saturday.
  const std::string clan = Found({ann, bob});
  const auto play = [&](const Session& player, int height) { Do(player, Score(ClanChallengeBoardId, height, clan)); };
  const auto annsRow = [&] { return Do(ann, GetClanUsers{clan}).at(0); };
  const std::string city = Do(ann, GetTowerForChallenge{});
  Found({cat});
  EXPECT_EQ(Try(cat, Score(ClanChallengeBoardId, 500, clan)), 403);

  // The goal is 50 at index 1, and each member counts with the best height of the day. Ann's 25
  // does not lower her 30, so Bob's 19 makes 49 and his 20 makes 50.
  play(ann, 30);
  SetTime("2026-03-14T23:59:00Z");
  play(ann, 25);
  play(bob, 19);
  EXPECT_EQ(Do(bob, GetTowerForChallenge{}), city);
  EXPECT_EQ(annsRow().TowerValue, 30);
  // The time is that of Ann's last play, 23:59, although the lower height did not count.
  EXPECT_EQ(annsRow().ChallengeTime, 1773532740000);
  EXPECT_EQ(Details(clan).ChallengeIndex, 1);
  play(bob, 20);
  EXPECT_EQ(Details(clan).ChallengeUpdated, 1773532740000);
  // The goal was reached already today, so even 900 does not raise the index again.
  play(bob, 900);
  EXPECT_EQ(Details(clan).ChallengeIndex, 2);

  Advance(60);
  EXPECT_NE(Do(bob, GetTowerForChallenge{}), city);
  EXPECT_EQ(annsRow().TowerValue, 0);
  // The goal is now 100. Had Bob's 60 survived his leaving, Ann's 99 would have passed it; instead
  // she needs all 100 herself.
  play(bob, 60);
  Do(bob, LeaveGroup{clan});
  Do(bob, JoinGroup{clan});
  play(ann, 99);
  EXPECT_EQ(Details(clan).ChallengeIndex, 2);
  play(ann, 100);
  EXPECT_EQ(Details(clan).ChallengeIndex, 3);
  // The week adds up the best of each day: 30 on Saturday and 100 on Sunday.
  EXPECT_EQ(annsRow().TowerWeek, 130);

  // It is Monday now, and the week's sum starts over.
  Advance(86'400);
  EXPECT_EQ(annsRow().TowerWeek, 0);
}

}  // namespace
}  // namespace Crownspire::Testing
