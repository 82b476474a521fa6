/*
 * Checks the boards for crowns, towers and clans from the score that is sent to the rows on the
 * screen. Scores reach the server through the game's own events and CloudService, and the tests
 * then read the rows by name from the open window. Several players take turns on devices of their
 * own against one server, so what one sends is seen by another. Others cover sending again after a
 * failure, rows outside the loaded list and windows closed before their reply.
 */
#include "bots/bot_tool.h"
#include "drive/inspector.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/city_screen/location_ui_system.h"
#include "game/clans/clans_service.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/leaderboards/leaderboard_ui.h"
#include "game/support/online_test.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Cloud {
namespace {

using testing::ElementsAre;

class Leaderboards : public OnlineTest {
 protected:
  void FillWithBots(int count) {
    const Files::TemporaryFolder folder;
    Bots::GenerateIds(folder.Path() + "/ids", count);
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_EQ(Bots::FillPrestigeBoard(Bots::ReadIds(folder.Path() + "/ids"), server_.Url()), count);
  }

  /// Ends a tower game in the present city.
  void FinishTower(int blocks) {
    GameObject& block = GameObject::Create("Block");
    // One entry of the tower isn't counted as a block, hence the one more: 12 blocks make 13
    // entries, and the board shows 12. The same object stands for them all, since only their
    // number matters here.
    Utils::TriggerEvent(Events::GameOverEvent{.Tower = std::vector(blocks + 1, &block), .TowerObject = &block});
    Settle();
  }

  std::vector<std::string> Row(const std::string& name) { return Drive::TextsOf(Player().WaitFor(name)); }
  std::string PictureOf(const std::string& name) {
    return Player().Find(name).GetComponent<Image>()->GetSprite().Name();
  }
};

TEST_F(Leaderboards, TwoPlayersSeeEachOtherOnBothBoardsAndAsFriends) {
  NewGame("Ada", {.Crowns = 4});
  SignIn("ada");
  Play("open-city Megapolis");
  FinishTower(12);
  NewGame("Bo", {.Crowns = 2});
  SignIn("bo");
  Play("open-city Megapolis");
  FinishTower(30);

  // Both players must see the same order. Ada leads in crowns and Bo in towers, so a mix-up of the
  // two tabs would show.
  for (const auto& [me, other] : {std::pair("Ada", "Bo"), std::pair("Bo", "Ada")}) {
    Resume(me);
    Play("open-city Megapolis\npress LeaderboardButton");
    EXPECT_THAT(Row("element_0"), ElementsAre("1.", "Ada", "20.00"));
    EXPECT_THAT(Row("element_1"), ElementsAre("2.", "Bo", "10.00"));
    Play(fmt::format("expect MeRow {}\ntap TowerTab\nwait-for TowersTooltip", me));
    EXPECT_THAT(Row("element_0"), ElementsAre("1.", "Bo", "30"));
    EXPECT_THAT(Row("element_1"), ElementsAre("2.", "Ada", "12"));

    const std::vector<FbUser> friends = Await(CloudService::LoadFriendsLeaderboard());
    ASSERT_EQ(friends.size(), 1);
    EXPECT_EQ(friends[0].Name, other);
    // Each has the avatar of a new game.
    EXPECT_EQ(friends[0].Avatar.Size(),
              Utils::ResourceLoader::GetAvatar(Utils::OtherSettings::Get().DefaultAvatar).Size());
  }
}

TEST_F(Leaderboards, TheBoardIsLoadedAgainEachTimeItOpens) {
  NewGame("Ada");
  Play("open-city Megapolis\npress LeaderboardButton\nwait-for LeaderboardsPanel/Empty");
  // Bo's score arrives while Ada's window is open on an empty board, so only a new load can show
  // it. The wait of 61 seconds leaves time for it to be sent.
  PlayElsewhere("Bo", "save plain crowns 2\nwait 61");
  Play("press LeaderboardsPanel/Close\nwait-gone LeaderboardsPanel\npress LeaderboardButton\nwait-for element_0 10.00");
}

TEST_F(Leaderboards, AFullBoardScrollsWithPicturesAndFindsThoseBelowItsTop) {
  FillWithBots(Bots::DefaultCount);
  NewGame("Bo", {.Crowns = 1});
  SignIn("bo");
  NewGame("Ada", {.Crowns = 1});
  SignIn("ada");
  EXPECT_EQ(Await(CloudService::LoadFriendsLeaderboard()).at(0).Prestige, 5);

  Play("open-city Megapolis\npress LeaderboardButton");
  // Her place lies far below the loaded rows, so her own row has to be fetched apart from the
  // list.
  EXPECT_THAT(Row("MeRow"), ElementsAre("422.", "Ada", "5.00"));
  EXPECT_EQ(Saves::SaveSystem::Instance()->GetLastSave()->LeaderboardCurrentResult, 422);
  // Names count from zero and places from one, so element_8 is place 9. Rows that scroll out of
  // sight are taken away, which is why element_0 is gone.
  Play("drag 270 750 270 300\nexpect-no element_0\nexpect element_8 9.");
  Player().Find("LeaderboardsPanel/Rows").GetComponent<UI::ScrollOptimizer>()->View().ScrollToEnd();
  // The list ends with 200 rows, element_0 to element_199, although the board holds more.
  Play("wait-for element_199 200.\nexpect-no element_200");
  EXPECT_THAT(PictureOf("element_199/Avatar"), testing::StartsWith("avatars/"));
  EXPECT_THAT(PictureOf("element_199/Flag"), testing::StartsWith("flags/"));
}

TEST_F(Leaderboards, AClansRowOpensItsProfileAndTheWayBackKeepsTheList) {
  NewGame("Ada", {.Crowns = 4});
  // Sent before the board opens, because the clan's row is checked for 20.00, the score of its
  // only member.
  Await(CloudService::Instance()->CheckPrestigeSending());
  const std::string clan = Await(Clans::ClansService::CreateClan("Masons", "Higher")).Id;
  Play("open-city Megapolis\npress LeaderboardButton\nwait-for PrestigeTooltip\ntap ClansTab");
  EXPECT_THAT(Row("MyClanRow"), ElementsAre("1.", "Masons", "20.00"));

  Play("tap element_0\nwait-gone LeaderboardsPanel\nwait 1");
  EXPECT_EQ(UI::LocationUiSystem::Instance()->State.CurrentState(), Enums::LocationUiStates::ClanProfile);
  // Deleted without the window knowing. The row is still there after going back, which shows that
  // the list was kept, and opening it again must then end in an error and not in an endless
  // spinner.
  Await(NakamaClient::DeleteGroup(clan));
  Play("back\nwait 1\nexpect element_0 Masons");

  ExpectError("fetch_group_info");
  Play("tap element_0\nwait-for LeaderboardsPanel/Error\nwait-gone Spinner");
}

TEST_F(Leaderboards, APlayerWithTooFewCrownsHasARowButNoPlace) {
  NewGame("Ada");
  // The double nearest to 1.15 lies just below it. Cut to whole hundredths it becomes 114, which
  // is read back as 1.14.
  Await(CloudService::SendTopPrestige(1.15, "Ada", "NoSuchAvatar"));
  EXPECT_FLOAT_EQ(Await(CloudService::LoadMeInPrestigeLeaderboard())->Score, 1.14f);
  Play(R"(open-city Megapolis
          press LeaderboardButton
          wait-for PrestigeTooltip Earn 3 crowns to get a place
          expect LeaderboardsPanel/Empty
          expect MeRow N/A)");
}

TEST_F(Leaderboards, ATowerRecordThatFailedGoesOutAfterTheNextGameAndFollowsARename) {
  ExpectError("Nakama error");
  ExpectError("The connection to the server was lost");
  NewGame("Ada");
  Play("open-city Megapolis");
  server_.Stop();
  FinishTower(30);
  Play("press LeaderboardButton\nwait-for LeaderboardsPanel/Error");

  server_.Start();
  // A lower tower than the 30 that couldn't be sent. The board must still show 30, so the failed
  // record was kept and not replaced by the latest game.
  FinishTower(10);
  Utils::TriggerEvent(Events::DisplayNameChanged{"Countess"});
  // Lets the rename reach the server before the board is loaded again.
  Settle();
  Play("press Retry\nwait-for PrestigeTooltip\ntap TowerTab");
  EXPECT_THAT(Row("element_0"), ElementsAre("1.", "Countess", "30"));
  EXPECT_THROW(Await(CloudService::LoadTowerLeaderboard("Atlantis")), std::invalid_argument);
}

TEST_F(Leaderboards, CrownsAreSentOnlyWhenTheyHaveMovedByMoreThanAHundredth) {
  NewGame("Ada", {.Crowns = 2});
  const double crowns = Utils::ScoreSystem::Instance()->AllCrowns();
  // A gap of 0.005 is under a hundredth and sends nothing; one of 0.02 is over it and sends.
  for (const auto& [sentBefore, sends] : {std::pair(crowns - 0.005, false), std::pair(crowns - 0.02, true)}) {
    SecurePrefs::SetDouble(Utils::PrefNames::LastPrestigeSended, sentBefore);
    const Promise<> sending = CloudService::Instance()->CheckPrestigeSending();
    // A promise that has settled at once means that no request was needed.
    EXPECT_EQ(sending.IsPending(), sends);
    Await(sending);
    EXPECT_EQ(SecurePrefs::GetDouble(Utils::PrefNames::LastPrestigeSended), sends ? crowns : sentBefore);
  }
}

TEST_F(Leaderboards, AStoredTabThatIsNoBoardOpensTheCrowns) {
  NewGame("Ada", {.Crowns = 4});
  Await(CloudService::Instance()->CheckPrestigeSending());
  SecurePrefs::SetInt(Utils::PrefNames::LastLeaderboardTabOpened, 4);
  Play("open-city Megapolis\npress LeaderboardButton\nwait-for element_0 Ada\nexpect PrestigeTooltip");
}

TEST_F(Leaderboards, TheCrownsFollowThePlayerToAnotherAccount) {
  NewGame("Ada", {.Crowns = 4});
  SignIn("ada");
  NewGame("Laptop", {.Crowns = 2});
  Await(CloudService::Instance()->CheckPrestigeSending());
  // Signing in moves the laptop to Ada's account, where it earns more; signing out brings it back to its own.
  SignIn("ada");
  Play("open-city Megapolis\nadd-coins Megapolis 1e12");
  Await(CloudService::Instance()->CheckPrestigeSending());
  const double crowns = Utils::ScoreSystem::Instance()->AllCrowns();
  // The laptop sent 10 on its own account. Only a clearly higher score can show below that it was
  // sent again after the sign-out.
  ASSERT_GT(crowns, 11);

  Await(CloudService::FacebookLogout());
  Settle();
  EXPECT_NEAR(Await(CloudService::LoadMeInPrestigeLeaderboard())->Score, crowns, 0.01);
}

TEST_F(Leaderboards, AReplyForAWindowThatIsGoneIsHarmless) {
  NewGame("Ada", {.Crowns = 2});
  Play("open-city Megapolis");
  Await(CloudService::Instance()->CheckPrestigeSending());
  // One window goes while it waits for the rows, the other while it waits for the player's own.
  for (const int frames : {0, 1}) {
    GameObject& window = Make<UI::LocationTabs::LeaderboardUi>("Window", [] {}).InScene();
    Player().Step(frames);
    window.DestroyNow();
    Settle();
  }
  // Still -1, so neither late reply wrote a place into the save.
  EXPECT_EQ(Saves::SaveSystem::Instance()->GetLastSave()->LeaderboardCurrentResult, -1);
}

TEST(LeaderboardData, AnUnreadableRecordStillGivesARow) {
  // Scores travel as whole hundredths, so 1234 becomes 12.34. A rank that is no number gives -1,
  // and metadata that can't be parsed gives the country INT.
  const auto row =
      LeaderboardData::FromRecord({.OwnerId = "a", .Score = "1234", .Rank = "x", .Metadata = "[oops"}, true);
  EXPECT_FLOAT_EQ(row.Score, 12.34f);
  EXPECT_EQ(row.Place, -1);
  EXPECT_EQ(row.Country, "INT");
}

}  // namespace
}  // namespace Crownspire::Cloud
