#pragma once

#include <map>
#include <optional>

#include "engine/core/scene_singleton.h"
#include "engine/core/state_machine.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "game/city_screen/hidden_for_screenshot.h"
#include "game/foundation/enums.h"
#include "game/ui/widgets/count_badge.h"

namespace Crownspire::UI {

/// The bottom bar of the city screen and the tabs that slide up from it, at most one at a time.
class LocationTabsSystem : public SceneSingleton<LocationTabsSystem> {
 public:
  void Layout(Node root);

  /// The hollow fills what the four buttons leave of the bar.
  static constexpr float SocketWidth = 240;
  static constexpr float HollowSize = 140;

  float ScreenTransitionTime = 0.5f;
  float ButtonBigSize = 1.3f;
  Ease ScreenTransitionEase = Ease::OutSine;

  Ref<CanvasGroup> BottomMenu;
  /// The parent of the tabs' panels, each of which is made with `TabFrame`.
  Ref<GameObject> Panels;
  Ref<GameObject> BuildTab, MiraclesTab, ProfileTab, UpgradesTab;
  /// The part of each tab's button that grows while the tab is open.
  Ref<GameObject> BuildButton, MiraclesButton, ProfileButton, UpgradesTabButton;
  Ref<CountBadge> UpgradesCountPanel;
  /// Stands in the middle of the bar, which closes up while it is hidden and no tab is open.
  Ref<CanvasGroup> TowerButton;

  Enums::MenuTabs CurrentTab() const { return tabs_.CurrentState(); }
  bool IsTabOpen() const { return CurrentTab() != Enums::MenuTabs::None; }
  void SetCurrentTab(Enums::MenuTabs tab);

  static void LoadTowerScene();

  void PrepareToTowerScreenshoot();
  void ReturnFromTowerScreenshoot() { screenshot_.Restore(); }

 private:
  struct TabParts {
    Ref<GameObject> Panel;
    Ref<GameObject> Button;
    Tween Slide;
    Tween Scale;
  };

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  /// Opens the hollow in the middle of the bar while something stands in it, and closes it otherwise.
  void FitSocket();
  void OnTabOpened(Enums::MenuTabs previous, Enums::MenuTabs next);
  void OnTabClose(Enums::MenuTabs previous, Enums::MenuTabs next);
  void ScaleButton(TabParts& tab, float scale) const;
  Tween Slide(TabParts& tab, float fromY, float toY) const;

  StateMachine<Enums::MenuTabs> tabs_;
  std::map<Enums::MenuTabs, TabParts> parts_;
  /// Dims the city behind an open tab.
  Ref<CanvasGroup> shade_;
  /// Takes the tower button's place while a tab is open.
  Ref<GameObject> closeButton_;
  Ref<GameObject> socket_;
  Ref<GameObject> hollow_;
  /// None until the first frame, which opens or closes the hollow at once.
  std::optional<float> socketWidth_;
  HiddenForScreenshot screenshot_;
};

}  // namespace Crownspire::UI
