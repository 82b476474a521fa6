#include "engine/kit/kit.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/city_screen/tabs/tab_frame.h"

namespace Crownspire::UI {

using namespace Kit;

void LocationUiSystem::Layout(Node root) {
  SideButtons.resize(1);
  HeaderTransforms.resize(1);
  root.Add({
      Node().Bind(BuildingOverlays),
      Node().Bind(PassiveSidePanel),
      Node().Bind(X2BoosterIcon),
      Node().Bind(PrestigePanel),
      Node().Bind(LocationTitle),
      Node().Bind(GemsPanel),
      Node().Bind(CancelMoveButton),
      Node().Bind(ConfirmMoveButton),
      Node().Bind(popupGroup_),
      Row({IconButton("QuestsButton", "icons/quest", Colors::Violet).OnClick([this] { ShowQuestsPanel(); }),
           IconButton("ClansButton", "icons/clan", Colors::Violet).OnClick([this] { ShowClansPanel(); }),
           IconButton("WorkersButton", "icons/worker", Colors::Violet).OnClick([this] { ShowWorkersPanel(); })})
          .Anchor(At::TopLeft)
          .Margin({.Left = 32, .Top = 150})
          .Bind(SideButtons[0]),
      Make<LocationTabsSystem>("Tabs").Bind(TabsSystem),
      Row({IconButton("AchievementsButton", "icons/trophy", Colors::Blue).Bind(AchievementsButton).OnClick([this] {
             ShowAchivementsPanel();
           }),
           IconButton("LeaderboardButton", "icons/leaderboard", Colors::Blue).Bind(LeaderboardButton).OnClick([this] {
             ShowLeaderboardsPanel();
           })})
          .Anchor(At::TopRight)
          .Margin({.Right = 32, .Top = 150})
          .Bind(HeaderTransforms[0]),
      IconButton("TowerButton", "icons/tower", Colors::Orange, 220)
          .Anchor(At::Bottom)
          .Margin(32)
          .Bind(TowerButton)
          .OnClick(LocationTabsSystem::LoadTowerScene),
      Node("Windows").Stretch().Bind(Windows).Add({Node().Bind(X2PopupPanel), Node().Bind(X2SuccessPanel)}),
  });
  Node(*TabsSystem->Panels)
      .Add({TabFrame(Node("BuildTab"), "tabs.build", {}, {}).Bind(TabsSystem->BuildTab),
            TabFrame(Node("WondersTab"), "tabs.wonders", {}, {}).Bind(TabsSystem->MiraclesTab),
            TabFrame(Node("UpgradesTab"), "tabs.upgrades", {}, {}).Bind(TabsSystem->UpgradesTab)});
}

}  // namespace Crownspire::UI
