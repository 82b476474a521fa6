/*
 * Follows a share from the button to the sheet: the interface is hidden, a picture is captured and
 * written to a file, and the sheet opens with a text. The tests read that file, the sheet and the
 * stored flags, and also cover a repeated request and a failed write.
 */
#include "base/files.h"
#include "base/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/bitmap.h"
#include "game/foundation/storage/pref_names.h"
#include "game/support/game_test.h"
#include "game/ui/sharing/share_button.h"

namespace Crownspire::UI {
namespace {

class Sharing : public GameTest {
 protected:
  void EnterCity() { Play("save plain\nopen-city Megapolis\nwait 1"); }

  // Throws if the file is missing or is no PNG, which fails the test at once.
  static Bitmap Picture() { return Bitmap::FromPng(Files::Read(ShareButton::GetScreenshootPath()).value()).value(); }
};

TEST_F(Sharing, ACityIsSharedUnderTheNameThatItWasJustGiven) {
  EnterCity();
  Play("press ShareButton\nwait-for ShareText Come and see my city in Crownspire!\nback\nwait 1");
  Play("expect-no ShareSheet\nexpect-no Chooser");
  // The picture is as high as the whole screen.
  EXPECT_EQ(Picture().Height, Options().Height);
  EXPECT_TRUE(SecurePrefs::GetBool(Utils::PrefNames::CityScreenShared));

  Play("press LocationCanvas/CityName\ntype Harbour\npress ShareButton\nwait-for ShareText Harbour");
}

TEST_F(Sharing, ATowerIsSharedWithItsHeight) {
  Play("save plain\nopen-tower Megapolis\ndrop 0 2\nmiss\npress Share");
  Play("wait-for ShareText My tower in Crownspire is 2 floors high. Can you beat it?");
  // The picture is named, not given as a path, and its name opens the folder that holds it.
  std::string opened;
  // The log line stands in for the opened folder. The string is declared before the listener that
  // writes to it, so it outlives the listener.
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    if (line.starts_with("Opening ")) opened = line;
  });
  Play("expect ShareSheet/PictureFile screenshot.png\ntap PictureFile");
  EXPECT_EQ(opened, "Opening file://" + UserFolders::Data() + "/");
  Play("press ShareSheet/Ok\nwait 1\nexpect Back_Button");
  EXPECT_TRUE(SecurePrefs::GetBool(Utils::PrefNames::TowerScreenShared));
}

TEST_F(Sharing, TheInterfaceIsHiddenForOneCaptureHoweverOftenItIsAskedFor) {
  EnterCity();
  ShareButton& button = *GameObject::FindComponent<ShareButton>();
  button.ShareCity();
  Play("expect-no TowerButton");
  // Lets one frame pass, so that the second request arrives while the first is under way. One
  // sheet in the end shows that the two became one share.
  Step();
  button.ShareCity();
  Play("wait 1\nexpect TowerButton");
  EXPECT_EQ(Drive::FindActive("ShareSheet").size(), 1U);
}

TEST_F(Sharing, APictureThatCannotBeWrittenIsLoggedAndTheInterfaceComesBack) {
  EnterCity();
  Files::SetWriteFault([](const std::string& path, Files::WriteStep) { return path.ends_with(".png"); });
  Tap("ShareButton");
  Wait(1);
  // The fault must be lifted before the last press, which has to write its picture for the sheet
  // to open.
  Files::SetWriteFault(nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("screenshot")));
  Play("expect-no ShareSheet\nexpect TowerButton\npress ShareButton\nwait-for ShareSheet");
}

}  // namespace
}  // namespace Crownspire::UI
