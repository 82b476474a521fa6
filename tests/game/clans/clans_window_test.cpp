/*
 * Puts the clan window into states that a plain run seldom reaches: refused requests, a clan that
 * vanishes, malformed messages, a day that changes. Scripts drive the window, while changes made
 * behind its back go through the service, the client, events or stored preferences. Where a test
 * starts several players, the last one started has the open game and PlayElsewhere acts for the
 * others.
 */
#include "engine/prefs/prefs.h"
#include "engine/ui/scroll_view.h"
#include "game/clans/chat/clan_messages_tab.h"
#include "game/clans/clans_test.h"
#include "game/clans/members/clan_users_tab.h"
#include "game/clans/search/clan_search_panel.h"
#include "game/clans/window/my_clan_window.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"

namespace Crownspire::Clans {
namespace {

namespace PrefNames = Utils::PrefNames;

class ClansWindowTest : public ClansTest {
 protected:
  /// Ann, alone in her clan, on one of its tabs.
  void OpenTab(const std::string& button, int gems = StartGems) {
    NewPlayer("Ann", 6, gems);
    clan_ = Found("Owls");
    Play(OpenClans + ("press " + button));
    Settle();
  }

  // The text is also the message's id, so two messages with one text stand for the same message
  // delivered twice.
  Protocol::ChannelMessage MessageOf(const std::string& text) const {
    return {.MessageId = text,
            .GroupId = clan_.Id,
            .SenderId = MyUserId(),
            .Content = Protocol::Encode(Protocol::ChatMessagePayload{text}),
            .UpdateTime = "2027-03-02T09:00:00Z"};
  }
  // The event holds a pointer, and the message is often a temporary, so a listener has to copy
  // what it keeps.
  static void Deliver(const Protocol::ChannelMessage& message) {
    Utils::TriggerEvent(Events::ChatMessageReceivedEvent{&message});
  }

  ScrollView& Chat() { return *Player().Find("MessagesTab").GetComponentInChildren<ScrollView>(); }
  std::vector<std::string> ChatTexts() {
    std::vector<std::string> texts;
    for (const GameObject* row : Chat().Content().Children()) {
      if (const GameObject* message = row->FindChild("Message")) texts.push_back(Drive::TextsOf(*message).at(0));
    }
    return texts;
  }

  ClanInfo clan_;
};

constexpr char FillInAClan[] = R"(press NewClan
  press ClanNameInput
  type Owls
  press CreatePanel/MottoInput
  type Ever higher
  press Create
  wait 1
)";

TEST_F(ClansWindowTest, ACreationThatIsRefusedTakesNoGems) {
  NewPlayer("Ann", 6, 299);
  Play(std::string(OpenClans) + FillInAClan + "expect CreatePanel");
  EXPECT_EQ(Gems(), 299);
  EXPECT_FALSE(Await(Service().GetMyClan(false)));

  // The server refuses a second clan.
  Utils::ScoreSystem::Instance()->AddGems(1);
  // Made past the screens, this clan costs no gems and leaves the filled-in panel open, so the
  // next Create is tried with exactly the price of 300.
  Found("Larks");
  ExpectError("create_group");
  Play("press Create\nwait-for ErrorPopup/Message\npress ErrorPopup/Ok");
  EXPECT_EQ(Gems(), 300);
}

TEST_F(ClansWindowTest, AClanThatAsksForMoreCrownsSaysHowMany) {
  OpenTab("ProfileBtn");
  Play("press MinPrestigeInput\ntype 1000");
  // A negative, a word, a number too large for 32 bits and nothing at all each show as 0. The clan
  // keeps 1000 all the same, as Bob is told at the end.
  for (const std::string bad : {"-5", "abc", "9999999999", ""}) {
    Play("press MinPrestigeInput\ntype " + bad + "\nexpect MinPrestigeInput 0");
  }
  Play(
      "press ClanCard/MottoInput\ntype Up \"we\" go\npress UsersBtn\npress ProfileBtn\nwait-for ClanCard/MottoInput Up "
      "\"we\" go");

  NewPlayer("Bob");
  Play(OpenClans + ("wait-for NoGroupsText\npress ByCode\npress CodeInput\ntype " + clan_.Code) + R"(
    press Find
    press Results/element_0
    press Join
    wait-for NeedPrestigePopup/Prestige 1000)");
}

TEST_F(ClansWindowTest, AFullOrDisabledClanCannotBeJoined) {
  NewPlayer("Ann");
  Play(OpenClans + std::string("wait-for NoGroupsText"));
  // The panel is handed a made-up clan, which spares filling a real one. With 25 members it is
  // full, and 24 leave one place.
  const auto select = [](int members, std::int64_t disableTime) {
    ClanSearchResult clan;
    clan.UsersCount = members;
    clan.DisableTime = disableTime;
    Ui::ClanSearchPanel::Instance()->SetSelectedData(clan);
  };
  select(25, 0);
  Play("expect-disabled Join");
  select(24, 0);
  Play("expect-enabled Join");
  select(24, 1);
  Play("expect-disabled Join");
}

TEST_F(ClansWindowTest, AJoinFromTheBoardThatFailsLeadsBackToIt) {
  OpenTab("ProfileBtn");
  NewPlayer("Bob");
  Play(R"(open-city Megapolis
    press LeaderboardButton
    press ClansTab
    press LeaderboardsPanel/element_0
    press ClanProfilePanel/Close
    wait-gone ClanProfilePanel
    press LeaderboardsPanel/element_0
    wait-for ClanProfilePanel/Join)");
  // Ann is the only member, so her leaving ends the clan while Bob's panel still offers Join.
  PlayElsewhere("Ann", OpenClans + std::string("press Leave\npress LeavePopup/Confirm\nwait-for SearchPanel"));
  ExpectError("JoinToGroup");
  Play("press ClanProfilePanel/Join\nwait-for LeaderboardsPanel/Error");
}

TEST_F(ClansWindowTest, ATabOfAClanThatIsGoneShowsTheErrorAndThenTheSearch) {
  OpenTab("UsersBtn");
  // The client deletes the group past the service; the forced fetch then tells the service, while
  // the window still shows the clan's tabs.
  Await(Cloud::NakamaClient::DeleteGroup(clan_.Id));
  Await(Service().GetMyClan(false));
  Play("press ProfileBtn\npress ErrorText/Retry\nwait-for SearchPanel");
}

TEST_F(ClansWindowTest, AKickNeedsASelectedMemberWhoIsNotThePlayer) {
  OpenTab("UsersBtn");
  // A request would be refused, and that is an error in the log.
  Ui::ClanUsersTab::Instance()->KickSelectedUser();
  Play("press Members/element_0");
  // Now Ann herself is selected. The call goes past the Kick button, which is disabled on the
  // player's own row.
  Ui::ClanUsersTab::Instance()->KickSelectedUser();
  Play("expect-no ClansSpinner\nwait 1\nexpect Members/element_0/Name Ann");
}

TEST_F(ClansWindowTest, ADeputyKicksOnlyPlainMembers) {
  NewPlayer("Ann", 8);
  const ClanInfo clan = Found("Owls");
  NewPlayer("Cy", 6);
  Join(clan);
  NewPlayer("Bob", 7);
  Join(clan);
  PlayElsewhere("Ann", std::string(OpenClans) + R"(press UsersBtn
    press Members/element_1
    press Promote
    press PromotePopup/Confirm
    wait-for Members/element_1/SilverCrown)");
  // The rows are Ann the owner, Bob the deputy himself, then Cy. Bob may change the crown limit
  // but not the motto, and only Cy can be kicked.
  Play(std::string(OpenClans) + R"(wait-for ClanCard/UsersCount 3/25
    expect-enabled MinPrestigeInput
    expect-disabled ClanCard/MottoInput
    press UsersBtn
    press Members/element_0
    expect-disabled Kick
    press Members/element_1
    expect-disabled Kick
    press Members/element_2
    expect-no Promote
    press Kick
    press KickPopup/Confirm
    wait-gone KickPopup)");
  EXPECT_EQ(Await(Service().RequireMyClan(false)).UsersCount, 2);
}

TEST_F(ClansWindowTest, TheChatSkipsMalformedMessagesAndKeepsThoseThatComeWhileItLoads) {
  OpenTab("ProfileBtn");
  // The held clan must be out of date, so that opening the chat has to load. Otherwise the early
  // message might come after the loading and prove nothing.
  Player().Wait(ClansService::ClanCacheSeconds + 1);
  Ui::MyClanWindow::Instance()->OpenTab(Ui::MyClanWindow::States::Messages);
  Deliver(MessageOf("early"));
  Settle();

  using Message = Protocol::ChannelMessage;
  // Each entry spoils one field of a message that would otherwise be shown.
  const std::function<void(Message&)> damages[] = {
      [](Message& message) { message.Content = "{\"Message\":"; },
      [](Message& message) { message.Content = R"({"Message":5})"; },
      [](Message& message) { message.UpdateTime = "teatime"; },
      [](Message& message) { message.SenderId = ""; },
      [](Message& message) { message.SenderId = "nobody"; },
      [](Message& message) { message.GroupId = "another clan"; },
  };
  for (const auto& damage : damages) {
    Message message = MessageOf("bad");
    damage(message);
    Deliver(message);
  }
  // The same id again must not add a second row.
  Deliver(MessageOf("early"));
  Deliver(MessageOf("late"));
  Settle();
  EXPECT_THAT(ChatTexts(), testing::ElementsAre("early", "late"));
}

TEST_F(ClansWindowTest, TheChatKeepsItsNewestRowsAndReopensWithTheLastTen) {
  OpenTab("MessagesBtn");
  // An emoji between spaces leaves nothing to send, so only the numbers may appear. After 30 of
  // them the list holds 21 rows, 10 to 30, and is scrolled to its end.
  for (int number = 1; number <= 30; ++number) {
    Ui::ClanMessagesTab::Instance()->SendChatMessage(std::to_string(number));
    Ui::ClanMessagesTab::Instance()->SendChatMessage(" 😀 ");
    Player().Step(3);
  }
  Player().WaitUntil("the last message", [this] { return ChatTexts().back() == "30"; });
  EXPECT_EQ(ChatTexts().size(), 21);
  EXPECT_EQ(ChatTexts().front(), "10");
  EXPECT_EQ(Chat().Offset(), Chat().MaxOffset());

  // This text is cut to 1000 characters. The reopened chat shows ten messages: 22 to 30 are nine,
  // and this is the tenth.
  Ui::ClanMessagesTab::Instance()->SendChatMessage(std::string(1200, 'w'));
  Settle();
  Play("press ClansPanel/Close\npress ClansButton\nwait-for MessagesTab");
  EXPECT_THAT(ChatTexts(),
              testing::ElementsAre("22", "23", "24", "25", "26", "27", "28", "29", "30", std::string(1000, 'w')));
  EXPECT_EQ(Await(Service().GetUnreadMessagesCount()), 0);
}

TEST_F(ClansWindowTest, TheWaitRunsOutByItselfAndAnUnsentResultIsDropped) {
  // 49 gems are one short of a skip, so DontWait changes nothing and the wait after the try of 7
  // has to run out.
  OpenTab("ProfileBtn", 49);
  Await(ClansService::SendChallengeResult(clan_.Id, 7));
  // An unsent result of 40 lies in the preferences. The total stays at 7 and the key goes away, so
  // it was dropped and not sent late.
  SecurePrefs::SetString(PrefNames::NotSendedChallenge, Protocol::Encode(ChallengeInfo{40, clan_.Id}));
  Play(R"(press ChallengeBtn
    press DontWait
    wait 1
    expect-disabled StartChallenge
    expect TargetHeight 7/50
    wait 61
    expect-enabled StartChallenge
    expect-no DontWait)");
  EXPECT_FALSE(SecurePrefs::HasKey(PrefNames::NotSendedChallenge));
  EXPECT_EQ(Gems(), 49);
}

TEST_F(ClansWindowTest, TheChallengeIsAnErrorForAPlayerWhoIsNoLongerAmongTheMembers) {
  NewPlayer("Ann");
  const ClanInfo clan = Found("Owls");
  NewPlayer("Bob");
  Join(clan);
  Play(OpenClans + std::string("wait-for ClanCard/UsersCount 2/25"));

  // Behind the service's back, so that it still holds the clan.
  Await(Cloud::NakamaClient::LeaveFromGroup(clan.Id));
  Play("press ChallengeBtn\nwait-for ErrorText");
  // The service still answers with the clan it holds, so the error above came from the member list
  // and not from a missing clan.
  const Promise<std::optional<ClanInfo>> held = Service().GetMyClan(true);
  ASSERT_FALSE(held.IsPending());
  EXPECT_TRUE(Await(held));
  EXPECT_FALSE(Await(Service().IsChallengeReady()));
}

TEST_F(ClansWindowTest, AWonChallengeGivesWayToTheNextAtTheServersMidnight) {
  OpenTab("ProfileBtn");
  const DateTime now = Await(Cloud::CloudService::Instance()->GetOnlineTime());
  // Brings the server to 20 seconds before a midnight: at 10:00 the skip is 38 hours less 20
  // seconds, ending at 23:59:40 tomorrow. With one day instead of two, the skip would be negative
  // in the last 20 seconds of a day.
  server_.SkipTime((now.Date().AddDays(2) - now).TotalSeconds() - 20);
  Await(ClansService::SendChallengeResult(clan_.Id, 50));
  Await(Service().GetMyClan(false));
  Play("press ChallengeBtn\nwait-for TargetHeight 50/50");

  // The server is past midnight at once, but the game asks again only when its own 20 seconds have
  // run out, hence the wait of 21.
  server_.SkipTime(120);
  Play("wait 21\nexpect TargetHeight 0/100\nexpect NextMod 6.00x\nexpect-enabled StartChallenge");
}

TEST_F(ClansWindowTest, AnUnknownChallengeCityIsAnErrorAndStoresNothing) {
  NewPlayer("Ann");
  // The game is played in Megapolis. If that is also the day's challenge city, the server moves on
  // a day, so that the city renamed below is another.
  if (Await(ClansService::GetTowerForChallenge()) == "Megapolis") server_.SkipTime(86'400);
  Found("Owls");
  Play(OpenClans + std::string("press ChallengeBtn\nwait-for TargetHeight"));

  // For a moment this version of the game lacks the day's city.
  const std::string city = Await(ClansService::GetTowerForChallenge());
  // The shipped list is shared, so the name must be put back for the retry and for later tests.
  auto& info = const_cast<Locations::LocationInfo&>(*Locations::LocationsList::Shipped().GetByName(city));
  ExpectError("Atlantis");
  info.Name = "Atlantis";
  Play("press StartChallenge\nwait-for ErrorText");
  info.Name = city;
  EXPECT_FALSE(SecurePrefs::HasKey(PrefNames::ChallengeLocation));
  EXPECT_FALSE(SecurePrefs::HasKey(PrefNames::ChallengeGroupId));
  Play("press ErrorText/Retry\nwait-for TargetHeight 0/50");
}

}  // namespace
}  // namespace Crownspire::Clans
