#pragma once

#include <map>

#include "engine/core/scene_singleton.h"
#include "engine/core/state_machine.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "game/city_screen/hidden_for_screenshot.h"
#include "game/foundation/enums.h"

namespace Crownspire {
struct Finger;
}
namespace Crownspire::Clans {
struct ClanInfo;
struct ClanUser;
}  // namespace Crownspire::Clans
namespace Crownspire::Events {
struct VideoAdRewardEvent;
}
namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::UI {

class LocationTabsSystem;
namespace LocationTabs {
class PopupBuildingPanel;
}

/// The city screen's controller: its modes and their windows, taps on the field, and the back key.
class LocationUiSystem : public SceneSingleton<LocationUiSystem> {
 public:
  void Layout(Node root);

  /// Anyone may read or set the mode.
  StateMachine<Enums::LocationUiStates> State;

  /// While a tutorial drives the city, the side buttons and the tower button are hidden and the back key is ignored.
  bool TutorialMode = false;
  /// Lets taps reach the field although a tutorial is shown.
  bool AllowSelectInTutorial = false;
  /// When false, a tap still picks a click bonus.
  bool AllowSelectBuilding = true;

  /// The parent of the modes' panels, above everything but the two balances. The scene adds the panels and binds them.
  Ref<GameObject> Windows;
  Ref<CanvasGroup> AchievementsPanel, LeaderboardsPanel, AvatarsPanel, WorkersPanel, QuestsPanel, X2PopupPanel,
      X2SuccessPanel, ClansPanel, ClanProfilePanel;

  Ref<LocationTabsSystem> TabsSystem;
  Ref<LocationTabs::PopupBuildingPanel> BuildingPopup;
  Ref<CanvasGroup> TowerButton, PrestigePanel, GemsPanel, CancelMoveButton, ConfirmMoveButton;
  Ref<GameObject> BuildingOverlays, PassiveSidePanel, X2BoosterIcon, LeaderboardButton, AchievementsButton;
  std::vector<Ref<GameObject>> SideButtons;
  std::vector<Ref<GameObject>> HeaderTransforms;

  /// Returns to `Playing` from any mode.
  void ClosePopup();
  void ShowBuildingPopup(Locations::UserBuilding& building);

  /// Each of these closes its panel when that is open.
  void ShowAchivementsPanel() { TogglePanel(Mode::Achievements); }
  void ShowLeaderboardsPanel() { TogglePanel(Mode::Leaderboard); }
  void ShowAvatarsPanel() { TogglePanel(Mode::Avatars); }
  void ShowQuestsPanel() { TogglePanel(Mode::Quests); }
  void ShowWorkersPanel() { TogglePanel(Mode::Workers); }
  void ShowX2VideoPanel() { TogglePanel(Mode::X2AdPopup); }
  void ShowClansPanel() { TogglePanel(Mode::Clans); }
  /// Returns to the leaderboards when a profile is shown already.
  void ShowClanProfilePanel(const Clans::ClanInfo& clan, const std::vector<Clans::ClanUser>& users, bool joinEnable);

  /// Moves the building that the popup last showed.
  void MoveBuilding();
  static void ShowX2BoosterAd();
  void BackPressed();

  void PrepareToTowerScreenshoot();
  void ReturnFromTowerScreenshoot() { screenshot_.Restore(); }
  void PrepareToWelcomeTutorial();

 private:
  using Mode = Enums::LocationUiStates;
  using Groups = std::vector<Ref<CanvasGroup>>;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Node HeaderLayout();
  Node MoveControlsLayout();

  void AddModes();
  /// A mode that shows a panel, and meanwhile hides these parts of the header.
  void AddPanelMode(Mode mode, const Ref<CanvasGroup>& panel, const Groups& covered = {});
  void OnPanelOpening(Mode previous, Mode next);
  void SetPlaying(bool playing);
  void SetMoving(bool moving);
  void TogglePanel(Mode mode);
  void CloseTab();
  void ShowSideButtons(bool shown);
  /// Stops the group's running fade first.
  void Fade(CanvasGroup& group, bool shown);
  void SetShown(CanvasGroup& group, bool shown);

  void OnMoveStart() { State.Set(Mode::Moving); }
  void OnMoveEnd() { State.Set(Mode::Playing); }
  void OnX2BoosterUsed() { X2BoosterIcon->SetActive(true); }
  void OnVideoAdReward(const Events::VideoAdRewardEvent& event);
  void OnVideoAdClosed();

  void OnFingerDown(const Finger& finger);
  void OnFingerTap(const Finger& finger);
  bool IsFieldCovered() const;
  void TapBuilding(Locations::UserBuilding& building);

  Ref<Locations::UserBuilding> selectedBuilding_;
  Ref<CanvasGroup> popupGroup_;
  Ref<CanvasGroup> moveHint_;
  /// The ways to the chooser and to the share sheet.
  Ref<GameObject> leaveButtons_;
  /// The crown medal, the city's name and the buttons beside them, which a full-height window covers.
  Ref<CanvasGroup> header_;
  std::map<const CanvasGroup*, Tween> fades_;
  HiddenForScreenshot screenshot_;
  Mode onFingerDownState_ = Mode::Playing;
  bool onFingerDownTabOpened_ = false;
};

}  // namespace Crownspire::UI
