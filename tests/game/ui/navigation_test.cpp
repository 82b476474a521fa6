/*
 * Checks the popup queue, the spinner that holds it, the stored volumes and the tooltips. SetUp
 * accepts the opening popup first, so the queue is free when a test adds its own. The waits are
 * chosen to fall inside or after a fade, which makes their lengths part of what is tested.
 */
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "game/support/game_test.h"
#include "game/ui/buttons/tooltip_button.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {
namespace {

using Enums::Popups;

class Navigation : public GameTest {
 protected:
  void SetUp() override { Play("press Accept\nwait 1"); }

  static MainUiSystem& Ui() { return *MainUiSystem::Instance(); }
};

TEST_F(Navigation, PopupsTakeTurnsAndOneThatWaitsForACityIsOvertaken) {
  // This one waits for a city, and the test never enters one. The error added after it must
  // therefore pass it, and the queue must report no current popup at the end.
  Ui().AddPopupAsLast(Popups::CloudLoaded, true);
  Ui().AddPopupAsLast(Popups::CloudError);
  Ui().AddPopupAsFirst(Popups::UnknownError);
  Play("wait-for UnknownErrorPopup\nexpect-no CloudErrorPopup\nback\npress CloudErrorPopup/Ok\nwait 1");
  EXPECT_EQ(Ui().CurrentPopup(), Popups::None);
}

TEST_F(Navigation, ASecondHideDuringTheFadeSparesTheNextPopup) {
  Ui().AddPopupAsLast(Popups::CloudError);
  Ui().AddPopupAsLast(Popups::CloudError);
  Wait(0.5);
  Ui().HideCurrentPopup();
  // Short enough that the first popup is still fading, so the second hide must not count against
  // the one that follows.
  Wait(0.2);
  Ui().HideCurrentPopup();
  Wait(1);
  EXPECT_EQ(Ui().CurrentPopup(), Popups::CloudError);
  EXPECT_EQ(Drive::Opacity(*Ui().CloudErrorPopup), 1);
}

TEST_F(Navigation, APanelThatIsHiddenOrDestroyedBehindItsBackDoesNotBlockTheQueue) {
  const std::function<void(GameObject&)> mishaps[] = {
      [](GameObject& panel) {
        panel.SetActive(false);
        Ui().HideCurrentPopup();
      },
      [](GameObject& panel) { panel.DestroyNow(); },
  };
  for (const auto& mishap : mishaps) {
    GameObject& shown = GameObject::Create("Shown", Ui().Object());
    GameObject& queued = GameObject::Create("Queued", Ui().Object());
    Ui().AddPopupAsLast(Popups::Custom, false, &shown);
    Ui().AddPopupAsLast(Popups::Custom, false, &queued);
    // Serves as the probe: it can be pressed only if the queue gets past both the mishandled panel
    // and the one destroyed while waiting.
    Ui().AddPopupAsLast(Popups::UnknownError);
    Wait(0.1);
    queued.DestroyNow();
    mishap(shown);
    Play("press UnknownErrorPopup/Ok\nwait 1");
  }
}

TEST_F(Navigation, TheSpinnerHoldsTheQueueUntilItHasFadedOut) {
  Ui().ShowSpinner();
  Ui().AddPopupAsLast(Popups::UnknownError);
  Wait(1);
  Ui().HideSpinner();
  // The popup must still be held after 0.2 seconds and be showing after 0.4, so the spinner's fade
  // has to end between the two.
  Wait(0.2);
  EXPECT_EQ(Ui().CurrentPopup(), Popups::None);
  Wait(0.2);
  EXPECT_EQ(Ui().CurrentPopup(), Popups::UnknownError);
}

TEST_F(Navigation, StoredVolumesApplyBeforeTheSettingsAreOpened) {
  Play("press Settings\npress Sound\npress Music\nquit\nwait 0.1");
  EXPECT_EQ(Audio::SoundVolume(), 0);
  EXPECT_EQ(Audio::MusicVolume(), 0);
}

TEST_F(Navigation, ATooltipClosesTheOthersAndASecondPressClosesItself) {
  const Node row = Node().Row({}).Anchor(At::Bottom);
  for (const std::string name : {"One", "Two"}) {
    const Node tip = Node(name + "Tip").Size(200);
    // The tip is handed to the button that toggles it and also added to the row, which gives it
    // its place in the scene.
    row.Add({Buttons::TooltipButton::On(Node(name).Size(200), tip), tip});
  }
  Node().With<Canvas>(Canvas::SystemOrder).Add({row}).InScene();
  Play("press One\nwait 1\nexpect OneTip\npress Two\nwait 1\nexpect-no OneTip\nexpect TwoTip");
  Play("press Two\nwait 1\nexpect-no TwoTip");
}

}  // namespace
}  // namespace Crownspire::UI
