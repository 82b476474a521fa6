/*
 * Checks the hints that teach the game by playing scripts against it and looking at what the
 * screen shows. One group of tests writes a save with its hints unseen and then opens a city or
 * tower. The other replays a journey file from an empty data folder up to a chosen line and
 * carries on from the state this leaves. The lesson tests also reach into the running game, to
 * move a building, to watch the tower's block frame by frame or to send popup events.
 */
#include <fstream>

#include "drive/prepared_save.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/field/field.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/progression/click_bonuses/click_bonus_spawner.h"
#include "game/support/game_test.h"
#include "game/tower/builders/abstract_tower_builder.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Tutorials {
namespace {

// StartWith only writes the save and launches nothing, so it has to come before the script line
// that opens a city or tower.
class Hints : public GameTest {
 protected:
  /// Like the driver's prepared saves, but with every hint and the rate prompt still to come.
  void StartWith(const Drive::SaveRecipe& recipe, bool rateGame = false) {
    Saves::OnlineSaveData save = Drive::MakeSave(recipe, TrueTime());
    save.TutorialScreens.clear();
    save.RateGame = rateGame;
    Drive::WriteSave(*this, save);
  }

  // Reads a live manager, so call it only after a script has opened the game.
  static Enums::Popups Popup() { return UI::MainUiSystem::Instance()->CurrentPopup(); }
};

TEST_F(Hints, TheFirstIncomeBuildingTellsItsPeriodOnce) {
  StartWith({.Crowns = 3, .Coins = 1000, .Gems = 100});
  Play(R"(open-city Megapolis
          wait 1
          press Building_Button
          press Card_Cafe/UpgradeButton
          press ConfirmMove
          away 600
          wait-for PassiveTutorial/Words This building makes coins every 5 seconds. Tap it to collect them!
          press PassiveTutorial/Next
          wait-gone PassiveTutorial)");
  // ElementsAre wants exactly this one entry, so a hint stored twice, or another one stored along
  // the way, fails as well.
  EXPECT_THAT(Saves::SaveSystem::Instance()->GetLastSave()->TutorialScreens, testing::ElementsAre("PassiveTutorial"));
}

TEST_F(Hints, TheFirstBonusWaitsForItsTapAndLeadsToTheTower) {
  StartWith({.Crowns = 1});
  Play("open-city Megapolis");
  WaitFor("BonusesTutorial", 400);
  Play(R"(press FirstScreen/Next
          wait-for ClickWaitScreen
          wait 10
          tap BonusPicture
          press SecondScreen/Next
          wait-for GoToTowerScreen
          press TowerButton
          wait-for TowerHeight
          wait 1)");
  // The hint led from the city into the tower, and it must not stay behind as the current popup
  // there.
  EXPECT_EQ(Popup(), Enums::Popups::None);
}

TEST_F(Hints, AFirstBonusThatIsGoneBeforeItsHintAsksForItTakesTheHintAlong) {
  StartWith({.Crowns = 1});
  Play("open-city Megapolis");
  WaitFor("BonusesTutorial", 400);
  // As when it flies off while something else is on the screen.
  ClickBonuses::ClickBonusSpawner::Instance()->KillObject();
  Play("wait-gone BonusesTutorial");
  EXPECT_EQ(Popup(), Enums::Popups::None);
  // Losing the first bonus must not stop the spawner: another picture has to turn up within the
  // limit.
  WaitFor("BonusPicture", 400);
}

TEST_F(Hints, ItalyExplainsItsTowerOnce) {
  StartWith({.Crowns = 12});
  // The game is quit between the two visits, so the hint's having been seen must outlast the
  // running game. The two drops in between show that the tower can be played once the hint has
  // closed.
  Play(R"(open-tower Italy
          press ItalyTowerTutorial/Next
          wait-gone ItalyTowerTutorial
          drop 0 2
          expect TowerHeight 2
          quit
          open-tower Italy
          wait 2
          expect-no ItalyTowerTutorial)");
}

TEST_F(Hints, TheRatePromptReturnsWeeklyUntilThePlayerRates) {
  StartWith({}, true);
  // The first tap on No comes as soon as the popup shows and must do nothing; after a second the
  // same tap counts. A week is 604800 seconds: 500000 after the refusal is too early, and 110000
  // more makes 610000, which is past it. After a Yes even 2000000 seconds, over three weeks, bring
  // no prompt.
  Play(R"(open-city Megapolis
          wait 2
          expect-no RateGameScreen
          quit
          away 18000
          open-city Megapolis
          wait-for RatePopup
          tap RatePopup/No
          expect-no RateFailPopup
          wait 1
          tap RatePopup/No
          press RateFailPopup/Yes
          wait-gone RateGameScreen
          quit
          away 500000
          open-city Megapolis
          wait 2
          expect-no RateGameScreen
          quit
          away 110000
          open-city Megapolis
          wait 2
          press RatePopup/Yes
          press RateSuccessPopup/Yes
          quit
          away 2000000
          open-city Megapolis
          wait 2
          expect-no RateGameScreen)");
}

/// Plays the first run's journey up to a line, quits there, and then does whatever the screen asks for.
class FirstRun : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // Looks at the present frame without waiting, so let the screens settle before asking.
  bool Shows(std::string_view name) const { return Drive::FindVisible(name) != nullptr; }

  // Plays the journey line by line, each as a script of its own, and stops after the first line
  // equal to the given one. The text must match exactly, spaces included. Without a match the
  // whole journey has been played by the time the test fails.
  void PlayUntil(std::string_view lastLine) {
    std::ifstream journey(FIRST_RUN_JOURNEY);
    for (std::string line; std::getline(journey, line);) {
      Play(line);
      if (line == lastLine) return;
    }
    FAIL() << "the journey has no such line";
  }
};

TEST_P(FirstRun, QuittingOnTheWayLeavesAWayOn) {
  PlayUntil(GetParam());
  // What shows after the restart depends on how far the journey got, so the screen is asked rather
  // than the parameter. The three seconds give a form or hint time to appear before Shows looks
  // for it.
  Play("quit\nwait 1\npress Location_0\nwait 3");
  if (Shows("WelcomeForm")) {
    Play("press WelcomeForm/Next\npress Screen1/Next\npress Screen2/Next\nwait-for TowerHeight\nwait 1");
    // The greeting doesn't come for every stopping point that leads here, and while it is open it
    // would keep the block from dropping.
    if (Shows("StartScreen")) Play("press StartScreen/Next\nwait 1");
    Play("drop 0 1\nexpect TowerHeight 1");
  } else if (Shows("CityTutorial")) {
    Play("press Building_Button\nwait-for TabInsideScreen");
  } else {
    // Neither hint is up, so the player must be able to reach the tower by its ordinary button and
    // build there.
    Play("press TowerButton\nwait-for TowerHeight\nwait 1\ndrop 0 1\nexpect TowerHeight 1");
  }
}

// Its tests run once and without a parameter, so they pass their own line to PlayUntil and can't
// use GetParam.
class CityLesson : public FirstRun {};

TEST_F(CityLesson, ATapInTheSpotlightOpensTheBuildingEvenWhereTheBottomBarCoversIt) {
  PlayUntil("wait-for BuildingClickScreen");
  auto* building = Locations::BuildingsPool::Instance()->GetUserBuildingsByLocation("Megapolis").front();
  const Vec2 tabButton = Find("Building_Button").Transform().WorldRect().Center();
  // The building's position is in iso coordinates, while the button's centre is on the screen,
  // hence the conversion. The place is taken from the button at run time, which puts the building
  // where the bottom bar lies over it.
  building->IsoObject().SetPosition(Locations::Field::Instance()->World->ScreenToIso(tabButton + Vec2{0, -150}));
  Play(
      "wait 2\ntap-at 56 912\nwait-for BuildingPopupScreen\npress BuildingPopup/UpgradeButton\nwait-for FinishScreen1");
}

class TowerLesson : public FirstRun {};

TEST_F(TowerLesson, TheBlockWaitsForTheGreetingSoThatTheFirstTapOnTimeDropsIt) {
  PlayUntil("press Screen2/Next");
  Play("wait-for StartScreen");
  const Ref<Tower::AbstractTowerBuilder> builder = Tower::AbstractTowerBuilder::Instance();
  for (int frame = 0; frame < 180; ++frame) {
    // An offset that counts as a Miss for the block's own size means that the two don't overlap.
    // At 60 frames a second the 180 frames cover three seconds of the block waiting.
    ASSERT_EQ(builder->GetHitType(builder->Delta(), builder->MovingBlock()->Place.Scale), Enums::HitTypes::Miss)
        << "the block came over the tower while the greeting covered it, on frame " << frame;
    Step();
  }
  // A tap beside the greeting's button, on the tower, neither drops the block nor closes the greeting.
  Play(R"(tap-at 270 800
          wait 1
          expect StartScreen/Next Let's build!
          expect TowerHeight 0
          tap StartScreen/Next
          drop 0
          expect TowerHeight 1)");
}

TEST_F(TowerLesson, AGreetingThatClosesUnderAPopupLeavesTheBlockStillUntilThePopupCloses) {
  PlayUntil("press Screen2/Next");
  Play("wait-for StartScreen");
  // The lesson is the popup service's present popup, so another comes only as the service would tell of it.
  Utils::TriggerEvent(Events::PopupShowEvent{Enums::Popups::UnknownError});
  Play("tap StartScreen/Next\nwait-gone StartScreen");
  const Ref<Tower::AbstractTowerBuilder> builder = Tower::AbstractTowerBuilder::Instance();
  // A copy, so that it keeps the old place while the block's own position changes.
  const Vec3 held = builder->MovingBlock()->Place.Position;
  Step(30);
  EXPECT_EQ(builder->MovingBlock()->Place.Position, held) << "the block moved under the popup";
  // The hide event has to name the same popup as the show event above. The greeting is already
  // gone by now, so this popup is the last thing that holds the block.
  Utils::TriggerEvent(Events::PopupHideEvent{Enums::Popups::UnknownError});
  Step(30);
  EXPECT_NE(builder->MovingBlock()->Place.Position, held) << "the block stayed still after the popup";
}

// Each value is a line of the journey after which the game is quit, from the first press to the
// end of the city's lesson. The tests are named by index, since the lines contain spaces and
// slashes, which GoogleTest doesn't accept in a test's name.
INSTANTIATE_TEST_SUITE_P(Steps, FirstRun,
                         testing::Values("press Location_0", "press Screen1/Next", "press StartScreen/Next", "drop 1",
                                         "drop 0 4", "wait-for RetryScreen/Restart_Text", "drop 0 8",
                                         "wait-for TabClickScreen", "wait-for MoveBuildingScreen",
                                         "wait-for BuildingClickScreen", "wait-for BuildingPopupScreen",
                                         "press FinishScreen1/Next"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace Crownspire::Tutorials
