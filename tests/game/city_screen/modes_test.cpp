/*
 * Checks how the city screen moves between its modes, tabs and popups, and what has to be visible
 * in them. Tests switch modes directly or by taps, at times before a fade or slide has ended, then
 * wait and look at the outcome. The mode, the current tab and the tutorial flag are shared screen
 * state, so a test that sets the flag clears it again before going on.
 */
#include <functional>
#include <vector>

#include "drive/inspector.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/city_screen_test.h"
#include "game/economy/field/field_editor.h"
#include "game/foundation/events/screen_events.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire {
namespace {

using CityModes = CityScreenTest;

TEST_F(CityModes, APanelReopenedDuringItsFadeIsShown) {
  Enter({.Crowns = 8});
  for (const auto& [mode, panel] :
       {std::pair(Mode::X2AdPopup, Screen().X2PopupPanel), std::pair(Mode::Leaderboard, Screen().LeaderboardsPanel)}) {
    // Steps of 0.1 seconds reopen the panel while it is still fading out; a leftover fade would
    // leave it transparent after the wait.
    for (const Mode next : {mode, Mode::Playing, mode}) {
      Screen().State.Set(next);
      Wait(0.1);
    }
    Wait(1);
    EXPECT_EQ(Drive::Opacity(panel->Object()), 1);
  }
  Screen().ClosePopup();
  Screen().ClosePopup();
  Play("wait 1\nexpect TowerButton\nexpect CityName\nexpect GemsBalance");
}

TEST_F(CityModes, TheBarClosesUpWhereNothingStandsInItsMiddle) {
  Enter({.Level = 1});
  const auto spread = [this] {
    std::vector<float> middles;
    for (const char* button : {"Building_Button", "Wonders_Button", "Upgrades_Button", "Profile_Button"}) {
      middles.push_back(Find(button).Transform().WorldRect().Center().X);
    }
    return middles;
  };
  // Compares the three gaps between button middles, allowing less than one unit of difference.
  // With the tower button standing between the second and third, the middle gap is the odd one.
  const auto isEven = [](const std::vector<float>& middles) {
    return std::abs((middles[1] - middles[0]) - (middles[2] - middles[1])) < 1 &&
           std::abs((middles[3] - middles[2]) - (middles[2] - middles[1])) < 1;
  };
  const std::vector<float> withTower = spread();
  EXPECT_FALSE(isEven(withTower));

  const std::pair<const char*, std::function<void()>> hidingTheTower[] = {
      {"a building's popup", [this] { TapBuilding("Skyscraper"); }},
      {"a tutorial", [] { Screen().TutorialMode = true; }},
  };
  for (const auto& [what, hide] : hidingTheTower) {
    hide();
    Wait(1);
    EXPECT_EQ(Drive::FindVisible("TowerButton"), nullptr) << what;
    EXPECT_EQ(Drive::FindVisible("Socket"), nullptr) << what;
    EXPECT_TRUE(isEven(spread())) << what;
    EXPECT_EQ(spread().front(), withTower.front()) << what;

    // Undoes both ways of hiding, whichever was used, so the next case starts from the full bar.
    Screen().TutorialMode = false;
    Screen().ClosePopup();
    Wait(1);
    EXPECT_EQ(spread(), withTower) << what;
  }
  Play("press Building_Button\nwait 1\nexpect-no TowerButton\nexpect CloseTab");
  EXPECT_EQ(spread(), withTower) << "the tab's close button takes the tower's place";
}

TEST_F(CityModes, BackClosesOneThingAtATimeAndAtLastLeavesForTheChooser) {
  Enter({.Level = 1});
  TapBuilding("Skyscraper");
  Play("press BuildingPopup/Move\nback");
  // Back leaves the Moving mode in place; switching to another mode is what drops the selected
  // building.
  EXPECT_EQ(CurrentMode(), Mode::Moving);
  Screen().State.Set(Mode::X2AdPopup);
  EXPECT_EQ(Locations::FieldEditor::Instance()->SelectedBuilding(), nullptr) << "leaving the mode cancels the move";

  Play("wait 1\npress Building_Button\nwait 1\nexpect-no TowerButton\nexpect-no QuestsButton");
  // During a tutorial back does nothing, so the tab stays open.
  Screen().TutorialMode = true;
  Back();
  EXPECT_EQ(Tabs().CurrentTab(), Tab::Build);
  Screen().TutorialMode = false;
  Play("back\nwait 1\nexpect-no BuildTab\nexpect TowerButton\nback");
  EXPECT_EQ(UI::MainUiSystem::Instance()->CurrentScreen(), Enums::MenuScreens::Locations);
}

TEST_F(CityModes, ATapCollectsAReadyBuildingAndOtherwiseOpensOrClosesThePopup) {
  Enter({.Crowns = 8, .Coins = 100, .Level = 1});
  Wait(5);
  Screen().AllowSelectBuilding = false;
  TapBuilding("Skyscraper");
  EXPECT_EQ(CurrentMode(), Mode::Playing);
  Screen().AllowSelectBuilding = true;

  TapAt(Building("Cafe").Collider().Min + Vec2{100, 20});
  // Five seconds fill the Cafe's income at level 1, so the tap adds 1234 to the 100.
  EXPECT_EQ(Coins(), 1334);
  Wait(0.3);
  EXPECT_EQ(Drive::FindActive("Flying").size(), 3);

  // Its income has just been taken, so this tap opens the popup; a tap on another building then
  // closes it without opening its own.
  TapBuilding("Cafe");
  Play("expect BuildingPopup/Title Cafe");
  TapBuilding("Skyscraper");
  EXPECT_EQ(CurrentMode(), Mode::Playing);
}

TEST_F(CityModes, ATabLeftDuringItsSlideDoesNotHideItselfLater) {
  Enter({});
  const Heard<Events::LocationTabOpenEvent> opened;
  for (const Tab tab : {Tab::Build, Tab::None, Tab::Upgrades, Tab::Build}) {
    Tabs().SetCurrentTab(tab);
    Wait(0.1);
  }
  Play("wait 1\nexpect BuildTab\nexpect-no UpgradesTab");
  EXPECT_EQ(Tabs().BuildTab->Transform().Position, Vec2{});
  // Four settings give three events, as going to None opens nothing.
  ASSERT_EQ(opened.Events.size(), 3);
  EXPECT_EQ(opened.Events.back().PrevTab, Tab::Upgrades);
}

TEST_F(CityModes, AScreenshotHidesTheInterfaceAndBringsBackJustWhatWasShown) {
  Enter({.Level = 1});
  Tabs().PrepareToTowerScreenshoot();
  Screen().PrepareToTowerScreenshoot();
  Play("wait 0.1\nexpect-no TowerButton\nexpect-no BottomMenu\nexpect-no GemsBalance\nexpect-no QuestsButton");
  Tabs().ReturnFromTowerScreenshoot();
  Screen().ReturnFromTowerScreenshoot();
  Play("expect TowerButton\nexpect BottomMenu\nexpect CityName\nexpect-no BuildTab");
  // This panel was hidden before the screenshot, so bringing everything back must not show it.
  EXPECT_FALSE(Screen().PassiveSidePanel->IsActiveSelf());
}

}  // namespace
}  // namespace Crownspire
