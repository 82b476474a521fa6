/*
 * Checks when the game joins its clan's chat, when it joins again and when it reuses the channel
 * it has. The channel belongs to one clan and one socket, so a replaced socket or a deleted clan
 * must put an end to it. Messages are sent through NakamaClient and come back over the socket as
 * events, which ChatListener gathers.
 */
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/online/client/connection.h"
#include "game/online/client/nakama_client.h"
#include "game/online/client/session_setup.h"
#include "game/support/online_test.h"
#include "protocol/clans.h"

namespace Crownspire::Cloud {
namespace {

class ChatListener : public Component {
 public:
  std::vector<std::string> Heard;

 private:
  void OnEnable() override { Utils::ListenWhileActive(this, &ChatListener::OnMessage); }
  void OnMessage(const Events::ChatMessageReceivedEvent& event) {
    // Messages with other codes are left out, so that a test can compare Heard with exactly the
    // texts it sent.
    if (event.Message->Code == 0) Heard.push_back(event.Message->Content);
  }
};

class ChatChannel : public OnlineTest {
 protected:
  // Calls the server directly, without the clan screens. The player becomes a member, so the chat
  // can be joined right away; without an answer that holds a clan, value() throws.
  std::string CreateClan(const std::string& name) {
    const std::string payload = Protocol::Encode(Protocol::CreateGroup{name, "Higher"});
    return Await(NakamaClient::CallRpc<Protocol::ClanInfo>("create_group", payload)).value().Id;
  }
};

TEST_F(ChatChannel, IsJoinedAtTheLoginAndHeardOnceAfterParallelLogins) {
  NewGame("Ada");
  const std::string clan = CreateClan("Masons");
  NakamaClient::Disconnect();
  // Not awaited, so that the next login starts while this one is under way. If both joined the
  // chat for good, the message would be heard twice.
  NakamaClient::AutoLogin();
  Await(NakamaClient::AutoLogin());

  const ChatListener& listener = GameObject::Create("Listener").AddComponent<ChatListener>();
  const std::string hello = Protocol::Encode(Protocol::ChatMessagePayload{.Message = "Hello", .DisplayName = "Ada"});
  Await(NakamaClient::SendChatMessage(hello));
  Player().WaitUntil("the message", [&] { return !listener.Heard.empty(); });
  const auto history = Await(NakamaClient::GetChatHistory(Await(NakamaClient::JoinToGroupChat(clan)).Id, 150, false));
  EXPECT_EQ(history.at(0).Content, hello);
  EXPECT_THAT(listener.Heard, testing::ElementsAre(hello));
}

TEST_F(ChatChannel, TheSocketThatALoginReplacesIsClosed) {
  NewGame("Ada");
  // Holding on to it shows that it is closed outright, and not just when its last owner lets go.
  const auto replaced = Connection::Get().Socket;
  ASSERT_TRUE(replaced->IsConnected());
  Await(NakamaSessionHandler(Services::Session(Connection::Session()), KeepToken::Yes));
  EXPECT_FALSE(replaced->IsConnected());
  EXPECT_TRUE(NakamaClient::Connected());
}

TEST_F(ChatChannel, IsJoinedAgainOnTheSocketThatReplacesTheOneItWasJoinedOn) {
  NewGame("Ada");
  const std::string clan = CreateClan("Masons");
  Await(NakamaClient::JoinToGroupChat(clan));
  // Opens a socket without making it the game's own, which ReplaceSocket does later at a moment
  // that the test picks.
  const auto connect = [this] { return Await(Connection::Client().ConnectSocket(Connection::Session())); };
  const auto newer = connect();
  const auto newest = connect();

  Connection::ReplaceSocket(newer);
  const Promise<Protocol::Channel> joined = NakamaClient::JoinToGroupChat(clan);
  // The join must still be under way here, or the next replacement would not interrupt it.
  EXPECT_TRUE(joined.IsPending());
  // As when a later login adopts its socket while an earlier login's join is under way: the join follows it.
  Connection::ReplaceSocket(newest);
  EXPECT_EQ(Await(joined).GroupId, clan);
  // A promise that is settled at once shows that the joined channel is reused without asking the
  // server.
  EXPECT_FALSE(NakamaClient::JoinToGroupChat(clan).IsPending());

  const ChatListener& listener = GameObject::Create("Listener").AddComponent<ChatListener>();
  Await(NakamaClient::SendChatMessage(Protocol::Encode(Protocol::ChatMessagePayload{.Message = "Hi"})));
  // Hearing the message proves that the chat was joined on the newest socket, the one the game now
  // listens to.
  Player().WaitUntil("the message", [&] { return !listener.Heard.empty(); });
}

TEST_F(ChatChannel, IsReusedOnlyForItsOwnClan) {
  ExpectError("'JoinToGroupChat'");
  ExpectError("'SendChatMessage'");
  NewGame("Bo");
  const std::string others = CreateClan("Roofers");
  NewGame("Ada");
  const std::string mine = CreateClan("Masons");

  Await(NakamaClient::JoinToGroupChat(mine));
  EXPECT_FALSE(NakamaClient::JoinToGroupChat(mine).IsPending());
  // Ada isn't in the Roofers, so the server refuses. A channel reused without regard to the clan
  // would give her the Masons' chat instead.
  EXPECT_THROW(Await(NakamaClient::JoinToGroupChat(others)), NakamaException);

  Await(NakamaClient::DeleteGroup(mine));
  // Deleting the clan must also drop its channel, or the message would be sent to a chat that is
  // gone.
  EXPECT_THROW(Await(NakamaClient::SendChatMessage("{}")), NakamaException);
  Await(NakamaClient::JoinToGroup(others));
  EXPECT_EQ(Await(NakamaClient::JoinToGroupChat(others)).GroupId, others);
}

}  // namespace
}  // namespace Crownspire::Cloud
