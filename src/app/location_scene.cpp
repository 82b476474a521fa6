#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/shown_city.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/economy/field/city_world.h"
#include "game/online/leaderboards/leaderboard_ui.h"

namespace Crownspire {
namespace {

using namespace UI;

/// Gives the city screen the panels of the features that open from it.
void AddPanels(LocationUiSystem& ui) {
  const Nodes windows = {
      // PENDING(AchievementSystem): the achievements window in place of this empty node.
      Node("AchievementsPanel").Bind(ui.AchievementsPanel),

      // PENDING(QuestSystem): the quests popup in place of this empty node.
      Node("QuestsPanel").Bind(ui.QuestsPanel),

      // PENDING(WorkerWonderPanel): the workers popup in place of this empty node.
      Node("WorkersPanel").Bind(ui.WorkersPanel),

      // PENDING(AvatarsPopup): the avatars popup in place of this empty node.
      Node("AvatarsPanel").Bind(ui.AvatarsPanel),

      Make<LocationTabs::LeaderboardUi>("LeaderboardsPanel", [&ui] { ui.ClosePopup(); })
          .Hidden()
          .Bind(ui.LeaderboardsPanel),

      // PENDING(ClansWindow): the clans window and the clan profile in place of these empty nodes.
      Node("ClansPanel").Bind(ui.ClansPanel),
      Node("ClanProfilePanel").Bind(ui.ClanProfilePanel),
  };
  Node(*ui.Windows).Add(windows);

  // PENDING(ProfileTab): the profile tab, whose layout calls TabFrame, in place of this empty one.
  TabFrame(Node("ProfileTab"), "tabs.profile", {}, {}).Bind(ui.TabsSystem->ProfileTab).In(*ui.TabsSystem->Panels);
}

}  // namespace

void BuildLocationScene() {
  Locations::BuildCityWorld(ShownCity());
  // PENDING(ClickBonusSpawner): the spawner, in the world that the line above returns.

  const Node screen = Make<LocationUiSystem>("LocationCanvas").With<Canvas>();
  AddPanels(screen.Get<LocationUiSystem>());
  screen.InScene();
}

}  // namespace Crownspire
