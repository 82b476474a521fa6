/*
 * Plays whole tower games through scripted steps and checks what the player sees against what the
 * score system stores. Most tests open a city with a fresh save, drive the game with Play, then
 * read the builder, the camera or the score. Those objects are looked up again through their
 * singletons, because a replay or a change of city starts another game. Steps that a script can't
 * express, such as starting a bonus or a challenge, are made by direct calls or stored preferences
 * between two games.
 */
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/store/actions_cost.h"
#include "game/tower/screens/tower_game_over_ui_system.h"
#include "game/tower/screens/tower_play_ui_system.h"
#include "game/tower/settings/game_over_tips.h"
#include "game/tower/tower_test.h"
#include "game/tower/view/tower_camera.h"

namespace Crownspire::Tower {
namespace {

namespace PrefNames = Utils::PrefNames;

// Each hit is rounded up before it is added, so two hits worth 1.2 bring 4 coins, while rounding
// their sum would give 3.
double Pay(const Utils::Formula& formula, int placed) {
  return std::ceil(formula.GetDoubleValue(placed));
}

Vec2 OnScreen(const Block& block) {
  return TowerCamera::Instance()->GetComponent<Camera3D>()->WorldToViewport(block.Place.WorldPosition());
}

class TowerJourney : public TowerTest, public testing::WithParamInterface<std::string> {};

TEST_P(TowerJourney, PlaysUndoesContinuesReplaysAndReturnsWithItsCoinsAndBestScore) {
  const std::string city = GetParam();
  const bool inItaly = city == "Italy";
  Open(city);
  const BuildingSettings& tuning = *Builder().Settings;

  // Offsets of 0.4 count as a streak here, but which hit type they earn depends on the city, hence
  // the separate expectations for Italy.
  Play("expect-no Undo_Button\ndrop 0\nexpect-no StreakCount");
  Play(inItaly ? "wait-for StreakType Steady" : "wait-for StreakType Perfect");
  Play("drop 0.4\ndrop -0.4\nexpect StreakCount 2x");
  Play(inItaly ? "expect StreakType Ideal lean" : "expect StreakType Good");
  Play("drop 1\nwait-gone Streak\nexpect TowerHeight 4\npress Undo_Button\nexpect TowerHeight 3");
  Play("drop 0 2\nmiss\nwait-for BestScore New record!\npress Checkpoint_Button\nexpect TowerHeight 4");
  Play("drop 0 2\nmiss\nexpect TowerHeight 6");

  // Coins stay paid when their block is taken back. The normal hit at height 4 still counts after
  // the undo, and 5 appears twice among the perfect hits because the continue resumes at 4 after
  // height 5 was already reached.
  double coins = Pay(tuning.GoodHitCoins, 2) + Pay(tuning.GoodHitCoins, 3) + Pay(tuning.NormalHitCoins, 4);
  for (const int placed : {1, 4, 5, 5, 6}) coins += Pay(tuning.PerfectHitCoins, placed);
  Play("expect LastScore +" + std::to_string(static_cast<int>(coins)));

  Play("replay\nexpect TowerHeight 0\ndrop 0\nmiss\nwait-for BestScore Best: 6\nexpect-no Checkpoint_Button");
  coins += Pay(tuning.PerfectHitCoins, 1);
  Play("press Back_Button\nwait-for TowerButton\nexpect-no BannerAd\nquit\nwait 1");
  // Read after the quit, so the coins of both games and the best score must have outlived leaving
  // the tower.
  EXPECT_EQ(Score().GetCoins(city), coins);
  EXPECT_EQ(Score().GetBestScore(city), 6);
  EXPECT_EQ(Score().Gems(), StartGems - Score().ActionsCost->Undo.Amount() - Score().ActionsCost->Continue.Amount());
}

// The city doubles as the test's name, so a new value may hold just letters, digits and
// underscores, and must not repeat.
INSTANTIATE_TEST_SUITE_P(EveryCity, TowerJourney, testing::Values("Megapolis", "Island", "Egypt", "Italy", "Future"),
                         [](const auto& info) { return info.param; });

TEST_F(TowerTest, UndoDoesNothingWhileItsButtonFadesAfterTheGame) {
  Open("Megapolis");
  Play("drop 0 2\nmiss");
  UI::TowerPlayUiSystem::Instance()->UndoBlock();
  // The builder's height is one more than the number of drops: two drops give 3 here, while the
  // height label would show 2.
  EXPECT_EQ(Builder().TowerHeight(), 3);
  EXPECT_EQ(Score().Gems(), StartGems);
  EXPECT_FALSE(Builder().MovingBlock());
}

TEST_F(TowerTest, WithoutGemsNothingCanBeBought) {
  Open("Megapolis", 0);
  // Both purchases are refused without a change of state: the height stays at 5 after the undo,
  // and the game stays over after the checkpoint.
  Play("drop 0 5\npress Undo_Button\nexpect TowerHeight 5\nmiss\npress Checkpoint_Button");
  Play("press Boosters\npress MoneyRain\npress X2Booster\nexpect-enabled MoneyRain\nexpect-enabled X2Booster");
  EXPECT_FALSE(IsPlaying());
  EXPECT_EQ(Score().Gems(), 0);
}

TEST_F(TowerTest, TapsAndTheBackKeyAreIgnoredJustAfterTheGame) {
  Open("Megapolis");
  // Taken before any input, so that the later check is about this very game and not about one that
  // a tap has restarted.
  const Ref<AbstractTowerBuilder> game = &Builder();
  Play("back\nmiss\ntap-at 270 400\nback\nwait 2\nexpect-no InterstitialAd");
  EXPECT_TRUE(game);
  Play("back\nwait-for TowerButton");
}

TEST_F(TowerTest, TheCameraKeepsTowersOfAnyHeightInViewAndComesBackForAContinue) {
  Open("Megapolis");
  for (const int drops : {3, 8, 50}) {
    Play("drop 0 " + std::to_string(drops) + "\nmiss\nwait 1.2");
    EXPECT_GT(OnScreen(*Builder().Blocks()[1]).Y, 0) << drops;
    EXPECT_NEAR(OnScreen(*Builder().Blocks().back()).Y, 0.6f, 0.15f) << drops;
    // The tower of 50 is not replayed, because the continue below has to start from the tallest
    // one.
    if (drops < 50) Play("replay");
  }
  Play("tap Checkpoint_Button");
  // Checked straight after the tap, before the view has come back: until then no block may be
  // dropped.
  EXPECT_FALSE(Builder().CanDropBlock());
  Play("drop 1\ndrop -2\nwait 3");
  // A scale of 1 shows that nothing is left of the shrinking that fits a tall tower into view.
  EXPECT_EQ(Transform3D::Of(Builder().Object()).Scale, (Vec3{1, 1, 1}));
  EXPECT_LT((OnScreen(*Builder().Blocks().back()) - Vec2{0.5f, TowerCamera::Instance()->TargetViewportY}).Length(),
            0.02f);
}

TEST_F(TowerTest, AStripedTowerAtGameOverIsDrawnInAsFewCallsAsAPlainOne) {
  const auto drawCalls = [this](std::string_view city) {
    Open(city);
    Play("drop 0 40\nmiss\nwait 2");
    DrawList list;
    list.Begin(0.5f);
    Canvas::DrawAll(list);
    return list.DrawCallCount();
  };
  // The plain city sets the measure, so the striped one must match its count exactly and not
  // merely stay under the limit of 5.
  const int plain = drawCalls("Italy");
  EXPECT_LE(plain, 5);
  EXPECT_EQ(drawCalls("Megapolis"), plain);
}

TEST_F(TowerTest, ATowerWhoseTopLiesBelowItsFootIsNotScaledAndStaysInView) {
  Open("Italy");
  Play("drop 0 6\nwait 1");
  // The two topmost blocks go to (100, -9, -100) and (120, -9, -120), so the tower's top is lower
  // than its foot. Block 4 is then the highest one still in place, and it is the one looked for on
  // screen.
  for (const int index : {5, 6}) Builder().Blocks()[index]->Place.Position = {20.0f * index, -9, -20.0f * index};
  Play("wait-for Back_Button\nwait 1.2");
  EXPECT_EQ(Transform3D::Of(Builder().Object()).Scale, (Vec3{1, 1, 1}));
  EXPECT_NEAR(OnScreen(*Builder().Blocks()[4]).Y, 0.5f, 0.2f);
}

TEST_F(TowerTest, ChangeCityStartsAGameInThatCityEvenIfItIsLocked) {
  Open("Megapolis");
  Play("miss");
  UI::TowerGameOverUiSystem::Instance()->ChangeCity("Egypt");
  Play("wait-gone Back_Button\nwait 1\ndrop 0");
  EXPECT_GT(Score().GetCoins("Egypt"), 0);
  // The game in Megapolis ended without a single drop, so coins here could only come from
  // crediting the Egypt game to the wrong city.
  EXPECT_EQ(Score().GetCoins("Megapolis"), 0);
}

TEST_F(TowerTest, ATowerBonusLastsForOneGame) {
  Open("Megapolis");
  Play("miss");
  Score().ActivateTowerBonus("Megapolis", 3, 600);
  // The bonus is started between games: the first replay pays three times a perfect hit at height
  // 1, the second pays it once.
  for (const double factor : {3, 1}) {
    Play("replay\ndrop 0\nmiss");
    EXPECT_EQ(Score().CoinsInCurrentGame, factor * Builder().Settings->PerfectHitCoins.GetDoubleValue(1));
  }
}

TEST_F(TowerTest, AChallengeIsPlayedInItsOwnCityForNoCoinsAndAResultThatCantBeSentIsKept) {
  Open("Megapolis");
  Play("miss");
  SecurePrefs::SetString(PrefNames::ChallengeLocation, "Egypt");
  SecurePrefs::SetString(PrefNames::ChallengeGroupId, "no-such-clan");
  // Announced before the replay, since the error comes up when the result is sent to a clan that
  // the player isn't in.
  ExpectError("You are not in this clan");
  Play("replay\ndrop 0 3\nexpect-no Balances\nexpect-no Undo_Button\nexpect-no LastScore\nexpect-no BannerAd");
  EXPECT_EQ(Utils::DataShareSystem::Instance()->CurrentLocationName(), "Egypt");
  Play("miss\nexpect-no Back_Button");
  WaitUntil("the city", [] { return Scenes::ActiveName() == "Location"; });
  EXPECT_EQ(Utils::DataShareSystem::Instance()->CurrentLocationName(), "Megapolis");
  EXPECT_EQ(Score().GetCoins("Egypt"), 0);
  // The three drops become the Value of the stored result, while the challenge's own location is
  // cleared so that the next game is an ordinary one.
  EXPECT_EQ(SecurePrefs::GetString(PrefNames::NotSendedChallenge), R"({"Value":3,"GroupId":"no-such-clan"})");
  EXPECT_FALSE(SecurePrefs::HasKey(PrefNames::ChallengeLocation));
}

TEST_F(TowerTest, InTutorialModeTheGameWaitsToBeStartedAndHasNoAdsTipsOrSharing) {
  Open("Megapolis");
  Play("miss");
  // The flag is set from the scene change, which puts it on the play screen of the game that the
  // replay starts.
  Scenes::ActiveSceneChanged().Connect(
      &Score(), [](const std::string&) { UI::TowerPlayUiSystem::Instance()->TutorialMode = true; });
  // Makes a tip due, so that its absence below is owed to tutorial mode and not to the count of
  // games.
  Prefs::SetInt(PrefNames::GamesToNextTip, 0);
  Play("replay\ntap-at 270 400\nwait 1");
  EXPECT_FALSE(Builder().MovingBlock());
  TowerGameSystem::Instance()->InitBuilder();
  Play("drop 0\nmiss\nwait-for Restart_Text\nexpect-no Tip\nexpect-no Share\nexpect-no BannerAd");
}

TEST_F(TowerTest, TheDeveloperPanelIsHiddenAndCountsOnlyThisCitysCoins) {
  Open("Megapolis");
  Play("expect-no TowerDebugInfo");
  GameObject::Root().FindChild("TowerDebugInfo")->SetActive(true);
  Play("wait 1.5\nadd-coins Megapolis 10\nadd-coins Island 7\nwait 0.1");
  // Ten coins at 5.00 a second mean that the time so far counts as 2 seconds, and the last figure
  // is 15 times that rate. The 7 coins of Island appear nowhere.
  Play("expect CoinsPerGame 10.00\nexpect CoinsPerSec 5.00\nexpect Coins15Sec 75.00");
}

TEST_F(TowerTest, ATipComesEverySixthGameOrAfterFiveMinutesAndNeverFromAnEmptyList) {
  Launch();
  // Asking an empty list doesn't use up the turn: the first call on the filled list below still
  // gets its tip.
  EXPECT_EQ(GameOverTips().TakeTip(true), "");
  const GameOverTips tips{.Tips = {"T"}};
  std::string shown;
  for (int game = 0; game < 8; ++game) shown += tips.TakeTip(true) + ".";
  // Each game adds a dot, after its tip if it has one, so the tips fall on games 0 and 6.
  EXPECT_EQ(shown, "T......T..");
  Away(300);
  // A call with false gives no tip and leaves the due one waiting for the next call with true.
  EXPECT_EQ(tips.TakeTip(false), "");
  EXPECT_EQ(tips.TakeTip(true), "T");
}

}  // namespace
}  // namespace Crownspire::Tower
