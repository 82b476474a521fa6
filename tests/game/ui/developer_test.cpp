/*
 * Checks that the developer tools are hidden from players and work once shown. Each test first
 * expects the tool to be absent, then activates its object directly, since no script step reveals
 * it.
 */
#include "engine/core/scenes.h"
#include "engine/iso/iso_world.h"
#include "game/economy/field/field.h"
#include "game/foundation/platform/device_info.h"
#include "game/support/game_test.h"
#include "game/ui/developer/location_debug.h"

namespace Crownspire::UI {
namespace {

class Developer : public GameTest {
 protected:
  // The object must already exist in the scene, merely inactive. One frame is run so that it can
  // react before the caller uses it.
  void Reveal(const std::string& name) {
    Play("expect-no " + name);
    GameObject::Root().FindChild(name)->SetActive(true);
    Step();
  }
};

TEST_F(Developer, TheSettingsHideTheirToolsWhichWorkOnceRevealed) {
  Play("save plain\nopen-city Megapolis\nwait 1\nback\npress Chooser/Settings\nwait 1");
  Reveal("DeveloperCorner");
  Play("expect-no ResetProgress");
  EXPECT_THAT(Drive::TextsOf(Find("DeviceId")),
              testing::ElementsAre("DeviceId\n" + Utils::DeviceInfo::GetAndroidAdMobID()));
  Play("wait-for TestVideo Показать видеорекламу\ntap TestVideo\nwait-for VideoAd");
  Play("expect TestVideo Запросить видеорекламу\nback\npress GoToTower\nwait 1");
  EXPECT_EQ(Scenes::ActiveName(), "Tower");
}

TEST_F(Developer, OnlyAWholeGridSizeAboveZeroCounts) {
  Play("save plain\nopen-city Megapolis\nwait 1\nexpect-no CheatMoney\nexpect-no LocationDebugInfo");
  Reveal("LocationDebug");
  const IsoWorld& world = *Locations::Field::Instance()->World;
  const float before = world.TileSize.X;
  // Zero, a negative number, a fraction and a word must each leave the tile size as it was.
  for (const char* size : {"0", "-4", "1.5", "big"}) {
    LocationDebug::Instance()->ChangeGridSize(size);
    EXPECT_EQ(world.TileSize.X, before) << size;
  }
  LocationDebug::Instance()->ChangeGridSize("50");
  EXPECT_FLOAT_EQ(world.TileSize.X, 50);
}

TEST_F(Developer, CoinsInATowersFirstMomentCountAsThoseOfOneSecond) {
  Play("save plain\nopen-tower Megapolis\nexpect-no TowerDebugInfo");
  GameObject::Root().FindChild("TowerDebugInfo")->SetActive(true);
  // Dividing 30 coins by the real 0.1 seconds would show about 300 a second. Counted as one full
  // second they give 30, and 15 times that is 450; Egypt's 500 are left out.
  Play("add-coins Megapolis 30\nadd-coins Egypt 500\nwait 0.1\nexpect CoinsPerSec 30.00\nexpect Coins15Sec 450.00");
}

}  // namespace
}  // namespace Crownspire::UI
