/*
 * Opens the city's panels one after another through their buttons, then searches the whole object
 * tree for buttons without a listener, first in the city and again after a finished tower game. A
 * button added to either scene is covered without a change here.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/button.h"
#include "game/city_screen/city_screen_test.h"

namespace Crownspire {
namespace {

using WholeGame = CityScreenTest;

/// The buttons, shown or hidden, whose press nothing hears.
std::set<std::string> DeadButtons() {
  std::set<std::string> dead;
  // The argument includes inactive objects, so buttons in closed panels are checked too.
  for (const Button* button : GameObject::Root().GetComponentsInChildren<Button>(true)) {
    const GameObject& object = button->Object();
    // The chooser reads taps on its cities from the finger, to tell them from swipes.
    if (object.Name().starts_with("Location_")) continue;
    if (button->Clicked.IsEmpty()) dead.insert(object.Parent()->Name() + "/" + object.Name());
  }
  return dead;
}

TEST_F(WholeGame, EveryPanelOfTheCityOpensByATapAndNoButtonIsDead) {
  Enter({.Crowns = 30});
  const std::pair<std::string, Mode> panels[] = {
      {"AchievementsButton", Mode::Achievements},
      {"LeaderboardButton", Mode::Leaderboard},
      {"QuestsButton", Mode::Quests},
      {"WorkersButton", Mode::Workers},
      {"X2VideoButton", Mode::X2AdPopup},
      {"ClansButton", Mode::Clans},
  };
  for (const auto& [button, mode] : panels) {
    Play("wait-for " + button + "\npress " + button + "\nwait 1");
    EXPECT_EQ(CurrentMode(), mode) << button;
    // Each panel must close again before the next button is pressed, as the loop expects to start
    // from plain play.
    Play("back\nwait 1");
    EXPECT_EQ(CurrentMode(), Mode::Playing) << button;
  }
  EXPECT_THAT(DeadButtons(), testing::IsEmpty());
  Play("open-tower Megapolis\ndrop 0 2\nmiss\nwait 3");
  EXPECT_THAT(DeadButtons(), testing::IsEmpty());
}

}  // namespace
}  // namespace Crownspire
