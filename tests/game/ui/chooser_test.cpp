/*
 * Checks how the city chooser scrolls, names its cities and announces a newly opened one. Two
 * tests write an altered save before they play, and the popup queue is then read from the main UI
 * to see whether an announcement is showing or held back.
 */
#include <algorithm>

#include "drive/prepared_save.h"
#include "game/economy/saves/save_system.h"
#include "game/support/game_test.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {
namespace {

using Enums::Popups;

class Chooser : public GameTest {
 protected:
  Saves::OnlineSaveData Save() { return Drive::MakeSave({}, TrueTime()); }

  static Popups CurrentPopup() { return MainUiSystem::Instance()->CurrentPopup(); }
};

TEST_F(Chooser, ATapOnANeighbourScrollsAndOnlyTheCentredCityIsEntered) {
  // The same tap has two effects: the first brings the neighbour to the centre, and the second,
  // now that it is centred, enters it.
  Play("save rich\nwait 1\ntap Location_1\nwait 1\nexpect Chooser/CityName Island");
  Play("tap Location_1\nwait-gone Chooser\nexpect LocationCanvas/CityName Island");
}

TEST_F(Chooser, ACityIsNamedByItsOwnRecordWhateverTheOrderOfTheSave) {
  Saves::OnlineSaveData save = Save();
  save.FindLocation("Megapolis")->UserDisplayName = "Harbour";
  // With the records reversed, a chooser that matched cities to records by position would show
  // another name in place of Harbour.
  std::ranges::reverse(save.Locations);
  Drive::WriteSave(*this, save);
  Play("wait-for CityName Harbour");
}

TEST_F(Chooser, AnUnlockedCityIsAnnouncedOnceInACityAndItsButtonCentresIt) {
  Saves::OnlineSaveData save = Save();
  for (Saves::LocationSaveData& city : save.Locations) city.PopupSeen = false;
  // Far ahead, so that the crowns bring no wonder with a popup of its own.
  save.NextWonderIndex = 100;
  Drive::WriteSave(*this, save);

  Play("wait 1\nadd-coins Megapolis 1000\nopen-city Megapolis\nwait 1");
  EXPECT_EQ(CurrentPopup(), Popups::None) << "a city that is open from the start is never announced";
  Play("back\nwait 1\nadd-coins Megapolis 1e7\nwait 1");
  EXPECT_EQ(CurrentPopup(), Popups::None) << "it waits while the chooser covers the city";

  Play("tap Location_0\nwait-for CityUnlockedPopup/CityName Island\npress Visit\nwait 1");
  Play("expect Chooser/CityName Island\nexpect PressToPlay");
  EXPECT_NEAR(Find("Location_1").Transform().WorldPosition().X, 0, 0.1);

  // After the restart, still more coins must not bring the announcement back.
  Play("quit\nopen-city Megapolis\nadd-coins Megapolis 1e9\nwait 1");
  EXPECT_EQ(CurrentPopup(), Popups::None);
}

}  // namespace
}  // namespace Crownspire::UI
