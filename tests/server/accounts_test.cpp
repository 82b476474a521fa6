/*
 * Checks logins, sessions, passphrase sign-ins, identities and saves as a game would use them:
 * tests log in as named devices, send requests and compare the status or reply. What no request
 * shows, such as hashes and stored reports, is read through Db(). Advance moves the clock for
 * waits and expiry; Restart shows what survives in storage or puts changed options into force.
 * Some tests branch on the storage or skip, since only PostgreSQL is shared by several servers.
 */
#include <fmt/core.h>

#include <filesystem>

#include "base/digest.h"
#include "protocol/identity.h"
#include "protocol/limits.h"
#include "protocol/storage.h"
#include "server/dispatch/error_response.h"
#include "server/support/raw_connection.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

SERVER_SUITE(Accounts);

TEST_P(Accounts, AnIdAlwaysOpensTheSameAccountEvenAfterARestart) {
  const Session ann = Login("ann");
  // The quote and the SQL in this name must come back letter for letter, so the server has to
  // store it as data.
  Do(ann, UpdateAccount{"Ann'); DROP TABLE users;--", "Cat", "DE"});
  // Only the avatar is given, so the location from the update before must stay: the two read
  // "PandaDE" after the restart.
  Do(ann, UpdateAccount{.AvatarUrl = "Panda"});
  EXPECT_EQ(Do(ann, UserMetadata{.Version = "1.2"}), "success");
  Do(ann, LinkDevice{"device-of-anns-tablet"});
  const std::string key = server_->ServerKey();
  Restart();

  EXPECT_EQ(server_->ServerKey(), key);
  EXPECT_EQ(Login("ann").UserId(), ann.UserId());
  // Login puts "device-of-" before the name, so "anns-tablet" is the device linked above and opens
  // Ann's account, not a new one.
  EXPECT_EQ(Login("anns-tablet").UserId(), ann.UserId());
  // A custom id with the very text of Ann's device id opens another account, as the two kinds of
  // id are kept apart.
  EXPECT_NE(Await(client_->AuthenticateCustom("device-of-ann")).UserId(), ann.UserId());
  const User me = Do(ann, GetAccount{});
  EXPECT_EQ(me.DisplayName, "Ann'); DROP TABLE users;--");
  EXPECT_EQ(me.AvatarUrl + me.Location, "PandaDE");
  EXPECT_EQ(Decode<UserMetadata>(me.Metadata).Version, "1.2");

  const Session bob = Login("bob");
  EXPECT_EQ(Try(bob, LinkDevice{"device-of-ann"}), 409);
  const auto seen = Do(bob, GetUsers{{"nobody", ann.UserId()}}).Users;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].AvatarUrl, "Panda");
  EXPECT_EQ(seen[0].Metadata, "");
}

TEST_P(Accounts, AKnownDeviceLogsInWhileAnotherProgramHoldsTheWrites) {
  const Session ann = Login("ann");
  // On SQLite this holds the database's write lock all along.
  Db().Transaction(Server::Access::Write, [&] {
    Db().Execute("UPDATE users SET display_name = 'Held'");
    Db().Flush();
    // This login has to finish before the transaction can. If it needed a write on SQLite, it
    // would wait for a lock that goes only when this lambda returns.
    EXPECT_EQ(Login("ann").UserId(), ann.UserId());
  });
  EXPECT_NE(Login("bob").UserId(), ann.UserId());
}

TEST_P(Accounts, OnlyTheKeyLogsInAndOnlyAnHonestFreshTokenIsHonoured) {
  EXPECT_EQ(StatusOf(ClientOf(server_->Url(), "WRONGWRONGWRONG2").AuthenticateDevice("device-of-eve")), 401);
  const Session ann = Login("ann");
  const Session eve = Login("eve");
  EXPECT_EQ(Do(ann, GetTime{}), "1773230400");

  const std::string signature = eve.Token().substr(eve.Token().rfind('.'));
  // In order: Ann's id before the rest of Eve's token, Eve's id with another middle part under her
  // own signature, the same with no signature, and an identity's token in place of a session's.
  const std::string forgeries[] = {ann.UserId() + eve.Token().substr(eve.UserId().size()),
                                   eve.UserId() + ".9999999999" + signature, eve.UserId() + ".9999999999.",
                                   Await(client_->SignIn("Eve", "open sesame")).Token};
  for (const std::string& token : forgeries) {
    // Restore has to accept each forgery for value() to give a session, so it is the server that
    // must refuse them.
    const Session forged = Session::Restore(token).value();
    EXPECT_EQ(Try(forged, GetAccount{}), 401) << token;
    EXPECT_EQ(Try(forged, GetTime{}), 401) << token;
    EXPECT_EQ(StatusOf(client_->ConnectSocket(forged)), 401) << token;
  }

  const std::string clan = Found({ann});
  Ear& ear = Listen(ann);
  Advance(8 * 86'400);
  EXPECT_TRUE(ann.HasExpired(now_));
  EXPECT_EQ(Try(ann, GetAccount{}), 401);
  EXPECT_EQ(StatusOf(ear.Socket->Call(Chat(clan, "late"))), 401);
  // Bob logs in after the clock moved, so his session is fresh, and his join happens in Ann's clan
  // while hers is over.
  Do(Login("bob"), JoinGroup{clan});
  PollUntil([&] { return !ear.Socket->IsConnected(); });
  EXPECT_THAT(ear.Messages, IsEmpty());
}

TEST_P(Accounts, SecretsAreNotKeptInTheClear) {
  Login("ann");
  Await(client_->SignIn("Ann", "open sesame"));
  Await(client_->SignIn("Bob", "open sesame"));
  // One row must be there and must not hold the device id; looking for zero readable rows would
  // also pass on an empty table.
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM logins WHERE id_hash NOT LIKE '%device-of%'"), 1);
  // Both names use one passphrase, so two different hashes show that more than the passphrase goes
  // into each.
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(DISTINCT passphrase_hash) FROM identities"), 2);
  using std::filesystem::perms;
  for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
  }
}

/// The status of a sign-in, and the seconds that a 429 asks for.
std::pair<int, int> Outcome(const std::function<void()>& signIn) {
  try {
    signIn();
    return {Ok, 0};
  } catch (const Services::BackendError& error) {
    return {error.Status(), error.RetryAfter()};
  }
}

// Five wrong tries bring a wait of 2 seconds, and a wrong try after it doubles that to 4. A try
// made during the wait is refused whatever its passphrase and doesn't lengthen it.
TEST_P(Accounts, WrongPassphrasesForANameWaitLongerEachTimeAndHoldUpNoOtherName) {
  const auto signIn = [&](const char* name, const char* passphrase) {
    return Outcome([&] { Await(client_->SignIn(name, passphrase)); });
  };
  const std::pair<int, int> ok{Ok, 0}, wrong{401, 0};
  EXPECT_EQ(signIn("Ann", "open sesame"), ok);
  for (int tries = 0; tries < 5; ++tries) EXPECT_EQ(signIn("ANN ", "a guess"), wrong);
  EXPECT_EQ(signIn("Ann", "open sesame"), std::pair(429, 2));
  EXPECT_EQ(signIn("Bob", "swordfish"), ok);
  Advance(1);
  EXPECT_EQ(signIn("ann", "a guess"), std::pair(429, 1));
  Advance(1);
  EXPECT_EQ(signIn("ann", "a guess"), wrong);

  // The client is bypassed to see the status line and the Retry-After header as they go over the
  // wire. The right passphrase gets 429 here too, as the wrong try just above began the longer
  // wait.
  const RawConnection raw(server_->Port());
  raw.Write(RawConnection::Post(std::string(SignIn::Path), "Key " + server_->ServerKey(),
                                R"({"Name":"Ann","Passphrase":"open sesame"})"));
  const std::string reply = raw.ReadReply();
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 429")) << reply;
  EXPECT_THAT(reply, HasSubstr("Retry-After: 4"));
  Advance(4);
  EXPECT_EQ(signIn("Ann", "open sesame"), ok);
  EXPECT_EQ(signIn("Ann", "a guess"), wrong);

  // A flood hashes next to nothing, and someone else's sign-in goes ahead at once. Beyond the few tries that wait
  // their turn, the flood is told that the name is busy, or, once they are over, that it must wait.
  std::vector<Promise<IdentitySession>> flood;
  for (int tries = 0; tries < 300; ++tries) flood.push_back(client_->SignIn("Ann", "a guess"));
  EXPECT_EQ(signIn("Bob", "swordfish"), ok);
  std::map<int, int> statuses;
  for (const auto& attempt : flood) {
    try {
      Await(attempt);
      ++statuses[Ok];
    } catch (const Services::BackendError& error) {
      ++statuses[error.Status()];
      // So the game tells a busy name from a server in trouble.
      if (error.Status() == 503) {
        EXPECT_EQ(std::pair(error.Reason(), error.RetryAfter()), std::pair(std::string(NameBusyReason), 1));
      }
    }
  }
  // With the wrong try just before the flood, four more make the five after which the name has to
  // wait.
  EXPECT_LE(statuses[401], 4);
  EXPECT_GT(statuses[503], 0);
  EXPECT_EQ(statuses[401] + statuses[429] + statuses[503], 300);
}

TEST(TooManyTries, TheServerSaysTheWaitInWords) {
  // The words round up to a whole unit: 3601 seconds are 60 minutes and 1 second, shown as 61
  // minutes, and 7201 become 3 hours. The fields beside them keep the exact seconds.
  const std::pair<int, const char*> cases[] = {{1, "1 second"},      {64, "64 seconds"}, {120, "2 minutes"},
                                               {3601, "61 minutes"}, {7200, "2 hours"},  {7201, "3 hours"}};
  for (const auto& [seconds, words] : cases) {
    const Server::Response response = Server::TooManyTriesResponse(seconds);
    const auto reply = Decode<ErrorReply>(response.Body);
    EXPECT_EQ(reply.Message, fmt::format("Too many tries; try again in {}", words));
    EXPECT_EQ(reply.RetryAfter, seconds);
    EXPECT_EQ(response.RetryAfter, seconds);
  }
}

TEST_P(Accounts, TriesOfOneNameAtOnceWaitForEachOtherAndAreEachJudgedOnTheirOwnPassphrase) {
  Await(client_->SignIn("Ann", "open sesame"));
  Await(client_->SignIn("Bob", "swordfish"));
  // Three devices of one player, and a guess beside them: none is told of tries that nobody got wrong.
  for (int round = 0; round < 10; ++round) {
    std::vector<Promise<IdentitySession>> tries;
    for (int device = 0; device < 3; ++device) tries.push_back(client_->SignIn("Ann", "open sesame"));
    tries.push_back(client_->SignIn("ann", "a guess"));
    std::vector<int> statuses;
    for (const auto& attempt : tries) statuses.push_back(StatusOf(attempt));
    // Ten rounds make ten wrong guesses at Ann's name, twice what brings a wait, yet none may give
    // 429; the right passphrases in between have to clear the count. The order matters as well:
    // each promise gets the answer to its own try.
    EXPECT_THAT(statuses, ElementsAre(Ok, Ok, Ok, 401)) << "round " << round;
  }

  // Wrong tries at once still count, each of them, and the try after them waits.
  std::vector<Promise<IdentitySession>> guesses;
  for (int tries = 0; tries < 5; ++tries) guesses.push_back(client_->SignIn("Bob", "a guess"));
  for (const auto& attempt : guesses) EXPECT_EQ(StatusOf(attempt), 401);
  // The same 2 seconds as when five wrong tries come one after another, so tries judged together
  // must not hide each other from the count.
  EXPECT_EQ(Outcome([&] { Await(client_->SignIn("Bob", "a guess")); }), std::pair(429, 2));
  EXPECT_EQ(StatusOf(client_->SignIn("Bob", "swordfish")), 429);
}

TEST_P(Accounts, TriesRefusedBeforeAnyHashingHoldUpNoOtherTryOfTheirName) {
  Await(client_->SignIn("Ann", "open sesame"));
  // Someone else's hashing holds the one thread that all sign-ins share while the refused tries come in.
  std::vector<Promise<IdentitySession>> tries{client_->SignIn("Bob", "swordfish")};
  const std::string refused[] = {"short", std::string(MaxPassphraseLength + 1, 'x'), "open\nsesame"};
  for (int round = 0; round < 3; ++round) {
    for (const std::string& passphrase : refused) tries.push_back(client_->SignIn("Ann", passphrase));
  }
  tries.push_back(client_->SignIn("ann", "open sesame"));
  std::vector<int> statuses;
  for (const auto& attempt : tries) statuses.push_back(StatusOf(attempt));
  // Nine refusals stand between Bob's try and Ann's good one. Had each taken a place in her queue,
  // the last try could be told that the name is busy and get 503.
  EXPECT_THAT(statuses, ElementsAre(Ok, 400, 400, 400, 400, 400, 400, 400, 400, 400, Ok));

  // A spelling with an invisible sign shares the name's key, and only the database knows that it is refused: it may
  // take the name's turn, but not a place to wait in.
  tries = {client_->SignIn("Bob", "swordfish")};
  for (int round = 0; round < 9; ++round) tries.push_back(client_->SignIn("Ann\u200b", "open sesame"));
  tries.push_back(client_->SignIn("ann", "open sesame"));
  statuses.clear();
  for (const auto& attempt : tries) statuses.push_back(StatusOf(attempt));
  EXPECT_EQ(statuses.back(), Ok) << testing::PrintToString(statuses);
  // The first and last are left out, being Bob's try and the good one. Whether a try gives 400 or
  // 503 depends on whether it got the name's turn or found it taken.
  EXPECT_THAT(std::vector(statuses.begin() + 1, statuses.end() - 1), testing::Each(testing::AnyOf(400, 503)));
}

TEST_P(Accounts, WrongPassphrasesFromOneAddressMakeItWaitWhateverTheName) {
  // The address limit is below the name limit, and no name here gets more than one wrong try, so
  // any wait seen comes from the address.
  options_.SignIns = {.TriesPerName = 5, .TriesPerAddress = 3, .FirstWait = std::chrono::seconds(10)};
  Restart();
  const char* names[] = {"Ann", "Bob", "Cat", "Dan"};
  for (const char* name : names) Await(client_->SignIn(name, "open sesame"));
  for (const char* name : {"Ann", "Bob", "Cat"}) EXPECT_EQ(StatusOf(client_->SignIn(name, "a guess")), 401);
  EXPECT_EQ(Outcome([&] { Await(client_->SignIn("Dan", "open sesame")); }), std::pair(429, 10));
  Advance(10);
  EXPECT_EQ(StatusOf(client_->SignIn("Dan", "open sesame")), Ok);
  EXPECT_EQ(StatusOf(client_->SignIn("Dan", "a guess")), 401);
  // Dan's right sign-in did not clear the address's count, so one more wrong try brings the wait
  // back at once, even for Ann.
  EXPECT_EQ(StatusOf(client_->SignIn("Ann", "open sesame")), 429);
}

TEST_P(Accounts, AnIdentityLinksToOneAccountAndMakesFriends) {
  const IdentitySession identity = Await(client_->SignIn("Ann", "open sesame"));
  EXPECT_EQ(StatusOf(client_->SignIn("ann", "let me in")), 401);
  EXPECT_EQ(Await(client_->SignIn(" ANN ", "open sesame")).Profile.Id, identity.Profile.Id);
  EXPECT_EQ(Await(client_->GetIdentityProfile(identity.Token)).Name, "Ann");
  EXPECT_TRUE(Await(client_->GetIdentityPicture(identity.Profile.Id)).starts_with("\x89PNG"));

  const Session ann = Login("ann");
  const Session eve = Login("eve");
  EXPECT_EQ(Try(eve, LinkIdentity{ann.Token()}), 401);
  Do(ann, LinkIdentity{identity.Token});
  EXPECT_EQ(Try(eve, LinkIdentity{identity.Token}), 409);
  EXPECT_EQ(Await(client_->AuthenticateIdentity(identity.Token)).UserId(), ann.UserId());

  const Session bob = Await(client_->AuthenticateIdentity(Await(client_->SignIn("Bob", "swordfish")).Token));
  // Nobody asked for a friendship: Bob's and Ann's accounts are friends because both have an
  // identity. Eve has none linked, so her list is empty.
  const auto friends = Do(bob, ListFriends{}).Friends;
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0].Account.Id, ann.UserId());
  EXPECT_EQ(friends[0].Account.SocialId, identity.Profile.Id);
  EXPECT_THAT(Do(eve, ListFriends{}).Friends, IsEmpty());

  // Unlinking takes Ann off Bob's list and frees the identity for Eve, who was refused with 409
  // before. It also ends Ann's sessions, so only Bob and Eve are used from here on.
  Do(ann, UnlinkIdentity{});
  EXPECT_THAT(Do(bob, ListFriends{}).Friends, IsEmpty());
  EXPECT_EQ(Try(eve, LinkIdentity{identity.Token}), Ok);

  options_.IdentityService = false;
  Restart();
  EXPECT_EQ(StatusOf(client_->SignIn("Ann", "open sesame")), 404);
  EXPECT_EQ(StatusOf(client_->AuthenticateIdentity(identity.Token)), 404);
}

TEST_P(Accounts, AnIdentitysAvatarIsTheOneItsAccountChose) {
  const IdentitySession identity = Await(client_->SignIn("Ann", "open sesame"));
  // An identity with no account has an empty avatar, while an unknown identity gives 404.
  EXPECT_EQ(Await(client_->GetIdentityAvatar(identity.Profile.Id)), "");
  const Session ann = Login("ann");
  Do(ann, UpdateAccount{.AvatarUrl = "Panda"});
  Do(ann, LinkIdentity{identity.Token});
  EXPECT_EQ(Await(client_->GetIdentityAvatar(identity.Profile.Id)), "Panda");
  // Changed after the link: a copy taken when the identity was linked would still say Panda.
  Do(ann, UpdateAccount{.AvatarUrl = "Cat"});
  EXPECT_EQ(Await(client_->GetIdentityAvatar(identity.Profile.Id)), "Cat");
  EXPECT_EQ(StatusOf(client_->GetIdentityAvatar("no-such-identity")), 404);
}

TEST_P(Accounts, ACheatReportIsRecordedAndEndsEverySessionOfTheCaller) {
  const Session phone = Login("ann");
  const Session tablet = Login("ann");
  const Session bob = Login("bob");
  Ear& phones = Listen(phone);
  Ear& tablets = Listen(tablet);
  Ear& bobs = Listen(bob);
  EXPECT_EQ(Await(client_->Rpc(phone, "ban_me", R"({"Reason": 2, "Message": "Gems Diff: 9"})")), "success");
  for (Ear* ear : {&phones, &tablets}) {
    PollUntil([&] { return !ear->Socket->IsConnected(); });
    // The notification has to come before the socket closes, so once the socket is closed the list
    // is complete and can be checked without waiting.
    ASSERT_EQ(ear->Notifications.size(), 1u);
    EXPECT_EQ(ear->Notifications[0].Code, 101);
  }
  EXPECT_EQ(Db().QueryInt("SELECT reason FROM cheat_reports WHERE user_id = $1", {phone.UserId()}), 2);
  for (const Session& ended : {phone, tablet}) {
    EXPECT_EQ(Try(ended, GetAccount{}), 401);
    EXPECT_EQ(Try(ended, GetTime{}), 401);
    EXPECT_EQ(StatusOf(client_->ConnectSocket(ended)), 401);
  }
  EXPECT_TRUE(bobs.Socket->IsConnected());
  EXPECT_EQ(Try(bob, GetAccount{}), Ok);

  // In the same second, the next login is good, and the ended one stays ended after a restart.
  const Session again = Login("ann");
  EXPECT_EQ(again.UserId(), phone.UserId());
  Restart();
  EXPECT_EQ(Try(phone, GetAccount{}), 401);
  EXPECT_EQ(Try(again, GetAccount{}), Ok);
  EXPECT_EQ(StatusOf(client_->ConnectSocket(again)), Ok);
}

TEST_P(Accounts, OnlyAPlayersNewestCheatReportsAreKept) {
  const auto report = [&](const std::string& device, int number) {
    const Session session = Login(device);
    const std::string body = R"({"Reason": 1, "Message": "report )" + std::to_string(number) + R"("})";
    EXPECT_EQ(Await(client_->Rpc(session, "ban_me", body)), "success");
    // Gives each report its own second, without which the order by reported_at would be open.
    Advance(1);
    return session.UserId();
  };
  const std::string bob = report("bob", 0);
  std::string ann;
  // Of 23 reports the newest 20 stay, so 1 to 3 go and "report 4" is the oldest left. Bob's single
  // report is older than all of these and still stays, so the limit is per player.
  for (int number = 1; number <= 23; ++number) ann = report("ann", number);
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM cheat_reports WHERE user_id = $1", {ann}), 20);
  EXPECT_EQ(Db().QueryOne("SELECT message FROM cheat_reports WHERE user_id = $1 ORDER BY reported_at", {ann})->Text(0),
            "report 4");
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM cheat_reports WHERE user_id = $1", {bob}), 1);
}

TEST_P(Accounts, SigningOutAndUnlinkingEndEverySessionOfTheAccountOnEveryServer) {
  // With PostgreSQL the other device uses a second server.
  std::optional<Server::GameServer> second;
  if (postgres_) second.emplace(options_);
  BackendClient& otherDoor = ClientOf(second ? second->Url() : server_->Url(), server_->ServerKey());
  const Session bob = Login("bob");
  const std::function<void(const Session&)> ends[] = {
      [&](const Session& session) { Do(session, SignOut{}); },
      [&](const Session& session) { Do(session, UnlinkIdentity{}); },
  };
  // All in the same second, in which each end must still catch the sessions that began after the one before.
  for (const auto& end : ends) {
    const std::string identity = Await(client_->SignIn("Ann", "open sesame")).Token;
    const Session device = Login("ann");
    Do(device, LinkIdentity{identity});
    const Session other = Await(otherDoor.AuthenticateIdentity(identity));
    Ear& others = Listen(other, &otherDoor);
    end(device);
    PollUntil([&] { return !others.Socket->IsConnected(); });
    ASSERT_EQ(others.Notifications.size(), 1u);
    EXPECT_EQ(others.Notifications[0].Code, 101);
    EXPECT_EQ(Try(device, GetAccount{}), 401);
    EXPECT_EQ(StatusOf(otherDoor.Call(other, GetAccount{})), 401);
    EXPECT_EQ(StatusOf(otherDoor.ConnectSocket(other)), 401);
    EXPECT_EQ(Try(Login("ann"), GetAccount{}), Ok);
    EXPECT_EQ(Try(bob, GetAccount{}), Ok);
    Do(Login("ann"), UnlinkIdentity{});
  }
}

TEST_P(Accounts, AServerThatStoppedListeningForAWhileStillRefusesTheSessionsEndedMeanwhile) {
  if (!postgres_) GTEST_SKIP() << "Only servers that share a PostgreSQL hear of each other's ends";
  Server::GameServer second(options_);
  BackendClient& otherDoor = ClientOf(second.Url(), server_->ServerKey());
  const Session device = Login("ann");
  const Session other = Await(otherDoor.AuthenticateDevice("device-of-ann"));
  // Shows that the second server took the session before the cut, so the 401 at the end can only
  // come from the sign-out.
  ASSERT_EQ(StatusOf(otherDoor.Call(other, GetAccount{})), Ok);

  // Every server's listener is cut off, so the second one doesn't hear the end that follows.
  EXPECT_GT(Db().QueryInt("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                          " WHERE query = 'LISTEN crownspire' AND pid <> pg_backend_pid()"),
            0);
  Do(device, SignOut{});
  EXPECT_EQ(Try(device, GetAccount{}), 401);
  // The second server may still accept the session until it listens again and catches up, hence
  // the polling and not one check.
  PollUntil([&] { return StatusOf(otherDoor.Call(other, GetAccount{})) == 401; });
}

TEST_P(Accounts, EndsStoredWhileNoServerListensCloseTheSocketsOnTheServerThatStoredThemAndLaterOnTheOthers) {
  if (!postgres_) GTEST_SKIP() << "Only servers that share a PostgreSQL listen for each other's events";
  Server::GameServer second(options_);
  BackendClient& otherDoor = ClientOf(second.Url(), server_->ServerKey());
  // From another database, since none may shut its own door.
  const auto elsewhere = Server::OpenPostgres(postgres_->Url("template1"), [](const std::string&) {});
  const auto doorKeeper = elsewhere->Connect(Server::Access::Write);
  const auto listening = [&](bool allowed) {
    // Connections that are open stay so; a listener that is cut off can't come back until new ones are let in.
    if (allowed) return doorKeeper->RunScript("ALTER DATABASE postgres ALLOW_CONNECTIONS true");
    // The door is shut before the listeners are cut; the other way round, one could reconnect in
    // between.
    doorKeeper->RunScript("ALTER DATABASE postgres ALLOW_CONNECTIONS false");
    EXPECT_GT(doorKeeper->QueryInt("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                   " WHERE query = 'LISTEN crownspire' AND datname = 'postgres'"),
              0);
  };
  const auto expectEnded = [&](Ear& ear, const std::string& what) {
    try {
      PollUntil([&] { return !ear.Socket->IsConnected(); });
    } catch (const std::runtime_error&) {
      throw std::runtime_error(what + " left the socket open");
    }
    ASSERT_EQ(ear.Notifications.size(), 1u) << what;
    EXPECT_EQ(ear.Notifications[0].Code, 101) << what;
  };
  const std::pair<const char*, std::function<void(const Session&)>> ends[] = {
      {"Signing out", [&](const Session& session) { Do(session, SignOut{}); }},
      {"A cheat report",
       [&](const Session& session) {
         EXPECT_EQ(Await(client_->Rpc(session, "ban_me", R"({"Reason": 3, "Message": "Time cheated: 2.00 days"})")),
                   "success");
       }},
      {"Unlinking", [&](const Session& session) { Do(session, UnlinkIdentity{}); }},
  };
  for (const auto& [name, end] : ends) {
    const std::string identity = Await(client_->SignIn("Ann", "open sesame")).Token;
    const Session device = Login("ann");
    Do(device, LinkIdentity{identity});
    const Session other = Await(otherDoor.AuthenticateIdentity(identity));
    Ear& here = Listen(device);
    Ear& there = Listen(other, &otherDoor);

    listening(false);
    end(device);
    // No listener works now, so this server has to close the socket because of what it stored
    // itself, not by hearing its own event.
    expectEnded(here, std::string(name) + ", on the server that stored it,");
    // The second server can't have heard of it yet.
    EXPECT_TRUE(there.Socket->IsConnected()) << name;
    listening(true);
    expectEnded(there, std::string(name) + ", on the other server once it listened again,");
    Do(Login("ann"), UnlinkIdentity{});
  }
}

TEST_P(Accounts, ASaveComesBackByteForByteToItsOwnerAlone) {
  const Session ann = Login("ann");
  const std::string save = R"({"Save":")" + Digest::ToBase64(Digest::RandomBytes(300'000)) + "\"}";
  Do(ann, WriteStorage{"saves", "user_save", R"({"Save":"old"})"});
  Do(ann, WriteStorage{"saves", "user_save", save});
  // Both refusals come after the good save, so the read below also shows that they left it alone.
  // "{}" is valid JSON; there it is the key that is refused.
  EXPECT_EQ(Try(ann, WriteStorage{"saves", "user_save", "not JSON"}), 400);
  EXPECT_EQ(Try(ann, WriteStorage{"saves", "another", "{}"}), 400);

  // Compared inside EXPECT_TRUE so that a failure doesn't print two saves of some 400,000
  // characters.
  EXPECT_TRUE(Do(ann, ReadStorage{"saves", "user_save"}).Objects.at(0).Value == save);
  EXPECT_THAT(Do(ann, ReadStorage{"saves", "non_fb_save"}).Objects, IsEmpty());
  EXPECT_THAT(Do(Login("bob"), ReadStorage{"saves", "user_save"}).Objects, IsEmpty());
}

TEST_P(Accounts, ASaveThatTheDatabaseRefusesSparesTheSavesThatShareItsCommit) {
  std::vector<Session> players;
  for (int number = 0; number < 6; ++number) players.push_back(Login(std::to_string(number)));
  // SQLite gets a trigger and PostgreSQL a check for the same effect: only a row with exactly this
  // content is refused, at the moment it is written.
  if (GetParam() == Storage::Sqlite) {
    Db().RunScript(
        R"(CREATE TRIGGER poison BEFORE INSERT ON saves WHEN NEW.content = '{"poison":1}'
           BEGIN SELECT RAISE(ABORT, 'poisoned'); END)");
  } else {
    Db().RunScript(R"(ALTER TABLE saves ADD CONSTRAINT poison CHECK (content <> '{"poison":1}'))");
  }
  const auto contentOf = [](std::size_t number) {
    return number == 2 ? std::string(R"({"poison":1})") : R"({"n":)" + std::to_string(number) + "}";
  };
  std::vector<Promise<>> saves;
  // On SQLite, holding the write lock makes them queue up for one commit.
  Db().Transaction(Server::Access::Write, [&] {
    for (std::size_t number = 0; number < players.size(); ++number) {
      saves.push_back(client_->Call(players[number], WriteStorage{"saves", "user_save", contentOf(number)}));
    }
    // Waiting for the answer to a later request keeps the transaction open while the saves sent
    // before it reach the server.
    Do(players[0], GetAccount{});
  });
  for (std::size_t number = 0; number < players.size(); ++number) {
    // Only the poisoned save may fail, with 503, though on SQLite it shares a commit with the
    // rest; simply rolling that commit back would lose all six.
    EXPECT_EQ(StatusOf(saves[number]), number == 2 ? 503 : Ok) << number;
    const auto objects = Do(players[number], ReadStorage{"saves", "user_save"}).Objects;
    EXPECT_EQ(objects.empty() ? "" : objects[0].Value, number == 2 ? "" : contentOf(number)) << number;
  }
}

}  // namespace
}  // namespace Crownspire::Testing
