/*
 * Runs clan chat against a running server and compares what each socket heard with what the server
 * stored. A test logs players in, founds a clan, opens an Ear for each socket and drains it before
 * judging its Messages, since those arrive apart from the answers to calls. The ClanChat tests
 * check access, content and delivery. The SharedDatabase tests need PostgreSQL, because they set a
 * second server, a held lock or a database restart beside the same calls.
 */
#include "base/text.h"
#include "protocol/storage.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

std::vector<int> CodesOf(const std::vector<ChannelMessage>& messages) {
  std::vector<int> codes;
  for (const ChannelMessage& message : messages) codes.push_back(message.Code);
  return codes;
}

std::string TextOf(const ChannelMessage& message) {
  return Decode<ChatMessagePayload>(message.Content).Message;
}

SERVER_SUITE(ClanChat);

TEST_P(ClanChat, IsOpenToAPlayerFromJoiningUntilBeingKicked) {
  const Session ann = Login("ann");
  const Session bob = Login("bob");
  const std::string clan = Found({ann});
  Ear& anns = Listen(ann);
  Ear& bobs = Listen(bob);
  // Bob must be refused all three ways, joining, writing and listing, while Ann still gets a line
  // through. Each run therefore adds one message of code 0 to what Ann hears and to the history,
  // and the code lists below count on it.
  const auto expectShutOut = [&] {
    EXPECT_EQ(StatusOf(bobs.Socket->Call(JoinChat{clan})), 403);
    EXPECT_EQ(StatusOf(bobs.Socket->Call(Chat(clan, "let me in"))), 403);
    EXPECT_EQ(Try(bob, ListChannelMessages{clan, 10}), 403);
    Await(anns.Socket->Call(Chat(clan, "members only")));
  };

  expectShutOut();
  Do(bob, JoinGroup{clan});
  const Channel channel = Await(bobs.Socket->Call(JoinChat{clan}));
  Await(bobs.Socket->Call(Chat(channel.Id, "hello")));
  Do(ann, PromoteGroupUser{clan, bob.UserId()});
  Do(ann, KickGroupUser{clan, bob.UserId()});
  expectShutOut();
  Do(bob, JoinGroup{clan});
  Do(bob, LeaveGroup{clan});
  expectShutOut();

  Drain(ann, anns);
  Drain(bob, bobs);
  // Ann is in the clan throughout and hears everything: a 0 from each of the three runs of
  // expectShutOut and one for "hello", 3 for each joining, 7 for the promotion, 6 for the kick and
  // 5 for the leaving.
  ASSERT_THAT(CodesOf(anns.Messages), ElementsAre(0, 3, 0, 7, 6, 0, 3, 5, 0));
  // Bob hears neither the 6 of his own kick nor the 5 of his own leaving. His second 3 comes
  // without another JoinChat, so joining the clan is enough to bring an open socket back in.
  ASSERT_THAT(CodesOf(bobs.Messages), ElementsAre(3, 0, 7, 3));
  EXPECT_EQ(bobs.Messages[1].SenderId, bob.UserId());
  EXPECT_EQ(TextOf(bobs.Messages[1]), "hello");
  // A kick names the player in its content, while a leaving has him as the sender.
  EXPECT_EQ(Json::Parse(anns.Messages[4].Content)["user_id"].AsString(), bob.UserId());
  EXPECT_EQ(anns.Messages[7].SenderId, bob.UserId());

  // With false the list runs from the newest back, with true from the oldest on, so the full
  // history must equal what Ann heard, in the same order.
  const auto newest = Do(ann, ListChannelMessages{clan, 3, false}).Messages;
  ASSERT_THAT(CodesOf(newest), ElementsAre(0, 5, 3));
  EXPECT_GT(DateTime::Parse(newest[0].UpdateTime), DateTime::Parse(newest[1].UpdateTime));
  EXPECT_EQ(Encode(Do(ann, ListChannelMessages{clan, 100, true}).Messages), Encode(anns.Messages));
}

TEST_P(ClanChat, RefusesContentThatCouldBreakAScreenAndDropsWhatIsUnknown) {
  const Session eve = Login("eve");
  const std::string clan = Found({eve});
  Ear& ear = Listen(eve);
  const std::string spoiled[] = {"plain",
                                 R"({"Message":[]})",
                                 R"({"Message":"  "})",
                                 R"({"Message":"a\u0000b"})",
                                 R"({"Message":"hi","Avatar":"../x"})",
                                 Chat(clan, std::string(1001, 'x')).Content};
  for (const std::string& content : spoiled) {
    EXPECT_EQ(StatusOf(ear.Socket->Call(WriteChatMessage{clan, content})), 400) << content;
  }
  Await(ear.Socket->Call(WriteChatMessage{clan, R"({"Message":"hi","user_id":"ann"})"}));
  const auto history = Do(eve, ListChannelMessages{clan, 10}).Messages;
  // A single message in the history also shows that none of the six refused ones was stored.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].Content, R"({"Message":"hi","DisplayName":"","Avatar":"","Location":""})");
}

TEST_P(ClanChat, ASocketThatLeftTheChannelIsDeafUntilItJoinsAgain) {
  const Session ann = Login("ann");
  const std::string clan = Found({ann});
  Ear& ear = Listen(ann);
  Await(ear.Socket->Call(LeaveChat{clan}));
  Do(Login("bob"), JoinGroup{clan});
  // Draining before the socket joins again makes sure that a notice of Bob's joining, had it been
  // sent here, would already be in Messages and spoil the list at the end.
  Drain(ann, ear);
  Await(ear.Socket->Call(JoinChat{clan}));
  Await(ear.Socket->Call(Chat(clan, "back")));
  Drain(ann, ear);
  EXPECT_THAT(CodesOf(ear.Messages), ElementsAre(0));
}

TEST_P(ClanChat, EverySocketHearsItsClanWhicheverNetworkThreadTookItsConnection) {
  // Connections take the server's three threads in turn, and a socket that began on another moves to the first.
  std::vector<Session> members;
  for (const char* name : {"ann", "bob", "cy", "dee", "eli"}) members.push_back(Login(name));
  const std::string clan = Found(members);
  std::vector<Ear*> ears;
  for (const Session& member : members) ears.push_back(&Listen(member));
  // Each line is answered before the next socket sends its own, which is what fixes the order that
  // all five must hear.
  for (std::size_t index = 0; index < ears.size(); ++index) {
    Await(ears[index]->Socket->Call(Chat(clan, "from " + std::to_string(index))));
  }
  for (std::size_t index = 0; index < ears.size(); ++index) {
    Drain(members[index], *ears[index]);
    std::vector<std::string> texts;
    for (const ChannelMessage& message : ears[index]->Messages) {
      if (message.Code == 0) texts.push_back(TextOf(message));
    }
    EXPECT_THAT(texts, ElementsAre("from 0", "from 1", "from 2", "from 3", "from 4")) << "socket " << index;
  }
}

class SharedDatabase : public ServerTest {};
INSTANTIATE_TEST_SUITE_P(, SharedDatabase, testing::Values(Storage::Postgres));

TEST_P(SharedDatabase, AMessageSentToOneServerReachesAMemberOnAnother) {
  const Files::TemporaryFolder otherFolder;
  SetTime(DateTime::SystemNow().ToString().c_str());
  // The second server has a folder of its own and shares only the database, so whatever Bob hears
  // there from Ann has come through PostgreSQL.
  const ServerProcess second(otherFolder.Path(), options_.DatabaseUrl);
  const Session ann = Login("ann");
  const Session bob = Login("bob");
  const std::string clan = Found({ann, bob});
  Ear& anns = Listen(ann);
  Ear& bobs = Listen(bob, &ClientOf(second.Url, second.ServerKey));
  Drain(bob, bobs);
  // What came before the texts is dropped, so that the count of two at the end covers them alone,
  // without the kick or the line after it.
  bobs.Messages.clear();

  // Escaped, the second is far longer than one notification can be.
  const std::string texts[] = {"hello", std::string(400, '"') + Strings::Encode(std::u32string(600, U'塔'))};
  // The long text has exactly 1000 characters, 400 + 600, and 1001 are refused. In UTF-8 it takes
  // 400 + 600 * 3 = 2200 bytes before any quote is escaped.
  for (const std::string& text : texts) Await(anns.Socket->Call(Chat(clan, text)));
  Do(ann, KickGroupUser{clan, bob.UserId()});
  Await(anns.Socket->Call(Chat(clan, "he is gone")));
  Drain(bob, bobs);
  ASSERT_EQ(bobs.Messages.size(), 2u);
  EXPECT_EQ(TextOf(bobs.Messages[0]), texts[0]);
  EXPECT_EQ(TextOf(bobs.Messages[1]), texts[1]);
}

TEST_P(SharedDatabase, AWriteWaitsOnlyForTheDataThatItChecks) {
  const Session ann = Login("ann");
  const Session bob = Login("bob");
  const Session cat = Login("cat");
  const std::string masons = Found({ann});
  const std::string carpenters = Found({bob});
  std::optional<Promise<>> join;
  Db().Transaction(Server::Access::Write, [&] {
    Db().Lock("clan:" + masons);
    // The lock has to be held in the database before Cat's call goes out, or her join could slip
    // in ahead of it.
    Db().Flush();
    join = client_->Call(cat, JoinGroup{masons});
    // Do waits for its answer, so these three writes have to finish while the lock is still held.
    // One that waited for the lock would never get there, as the transaction ends only after them.
    Do(bob, UpdateMotto{carpenters, "Oak and ash"});
    Do(bob, Score(PrestigeBoardId, 500));
    Do(bob, WriteStorage{"saves", "user_save", "{}"});
    // Longer than a write waits for a lock before it gives way to the commit after.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    PollUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(join->IsPending());
  });
  EXPECT_EQ(StatusOf(*join), Ok);
  EXPECT_EQ(Do(cat, ListMyGroups{}).Groups.at(0).Id, masons);
}

TEST_P(SharedDatabase, TheServerOutlivesARestartOfTheDatabase) {
  const Session ann = Login("ann");
  const std::string clan = Found({ann});
  Ear& ear = Listen(ann);
  postgres_->Stop();
  EXPECT_EQ(Try(ann, UpdateMotto{clan, "Lost"}), 503);
  EXPECT_EQ(Try(ann, GetAccount{}), 503);
  postgres_->Start();
  EXPECT_EQ(Try(ann, GetAccount{}), Ok);
  // A line can be accepted before the server hears events from the database again, and such a line
  // may never reach the socket. So a new one is sent at every poll until one arrives.
  PollUntil([&] {
    Await(ear.Socket->Call(Chat(clan, "anyone there?")));
    return !ear.Messages.empty();
  });
}

}  // namespace
}  // namespace Crownspire::Testing
