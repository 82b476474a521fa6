/*
 * Puts together the city scene in two parts: the world of the shown city with its click bonuses,
 * and the canvas with the screen over it. The panels are made here and bound to fields of
 * LocationUiSystem, through which that screen reaches them. The whole tree is complete before it
 * enters the scene.
 */
#include "app/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/profile/avatars_popup.h"
#include "game/city_screen/profile/profile_tab.h"
#include "game/city_screen/shown_city.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/clans/profile/profile_leaderboard_view.h"
#include "game/clans/window/clans_window.h"
#include "game/economy/field/city_world.h"
#include "game/online/leaderboards/leaderboard_ui.h"
#include "game/progression/achievements/achievements_ui.h"
#include "game/progression/click_bonuses/click_bonus_spawner.h"
#include "game/progression/click_bonuses/click_bonuses_ui.h"
#include "game/progression/quests/quests_popup.h"
#include "game/progression/tutorials/abstract_tutorial.h"
#include "game/progression/workers/workers_popup.h"

namespace Crownspire {
namespace {

using namespace UI;

/// Gives the city screen the panels of the features that open from it.
void AddPanels(LocationUiSystem& ui) {
  // The callbacks hold the screen by reference, so these panels must not outlive it; they hang
  // below its own Windows object. Closing the clan profile leads back to the leaderboards, while
  // the leaderboards and the clans window close the popup altogether.
  const Nodes windows = {
      Make<ClickBonusesUi>("ClickBonusesUi", &ui.TowerButton->Object()),
      Make<AchievementsUi>("AchievementsPanel").Bind(ui.AchievementsPanel),
      Make<QuestsPopup>("QuestsPanel").Bind(ui.QuestsPanel),
      Make<WorkersPopup>("WorkersPanel").Bind(ui.WorkersPanel),
      Make<AvatarsPopup>("AvatarsPanel").Bind(ui.AvatarsPanel),

      Make<LocationTabs::LeaderboardUi>("LeaderboardsPanel", [&ui] { ui.ClosePopup(); })
          .Hidden()
          .Bind(ui.LeaderboardsPanel),

      Make<Clans::Ui::ClansWindow>("ClansPanel", [&ui] { ui.ClosePopup(); }).Hidden().Bind(ui.ClansPanel),
      Make<Clans::Ui::ProfileLeaderboardView>("ClanProfilePanel", [&ui] { ui.ShowLeaderboardsPanel(); })
          .Hidden()
          .Bind(ui.ClanProfilePanel),
  };
  Node(*ui.Windows).Add(windows);

  // Unlike the windows, the profile is a tab: it belongs to the tabs system and goes among that
  // system's panels.
  Make<ProfileTab>("ProfileTab").Bind(ui.TabsSystem->ProfileTab).In(*ui.TabsSystem->Panels);
}

}  // namespace

void BuildLocationScene() {
  GameObject& world = Locations::BuildCityWorld(ShownCity());
  Make<ClickBonuses::ClickBonusSpawner>("ClickBonuses").In(world);

  const Node screen =
      Make<LocationUiSystem>("LocationCanvas").With<Canvas>().Tag(Tutorials::AbstractTutorial::CanvasTag);
  // The panels must be bound before InScene below, so that the screen never comes up with empty
  // references.
  AddPanels(screen.Get<LocationUiSystem>());
  screen.InScene();
}

}  // namespace Crownspire
