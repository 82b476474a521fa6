/*
 * Builds the city screen's node tree and fills the Refs that the rest of the controller works
 * with. Layout makes the balances, header and side parts first, because their components are
 * needed for the lists and for the coin and gem animations, and then adds them to the root in
 * drawing order. Some parts hand over an inner panel instead of their whole node, so that hiding
 * the panel leaves the component running. Nothing here chooses what is visible; the modes do that
 * through the bound groups.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/buildings/buildings_tab.h"
#include "game/city_screen/buildings/popup_building_panel.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/city_screen/hud/current_balance_panel.h"
#include "game/city_screen/hud/location_name_text.h"
#include "game/city_screen/hud/play_tower_button.h"
#include "game/city_screen/hud/prestige_panel.h"
#include "game/city_screen/hud/x2_booster_icon.h"
#include "game/city_screen/improvements/improvements_tab.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/offline_income/passive_side_panel.h"
#include "game/city_screen/overlays/buildings_overlay_system.h"
#include "game/city_screen/pick_animations/coins_pick_animation.h"
#include "game/city_screen/pick_animations/gems_pick_animation.h"
#include "game/city_screen/side_buttons/location_side_buttons.h"
#include "game/city_screen/side_buttons/x2_popups.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/city_screen/wonders/wonders_tab.h"
#include "game/economy/field/field_editor.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/developer/developer_buttons.h"
#include "game/ui/developer/location_debug.h"
#include "game/ui/developer/location_debug_info.h"
#include "game/ui/sharing/share_button.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using namespace LocationTabs;
using Enums::Currency;

Node HeaderButton(std::string name, std::string_view icon) {
  return IconButton(std::move(name), icon, Colors::Blue, 112);
}

/// The tab switcher with the three tabs that are about the city itself.
Node Tabs() {
  const Node root = Make<LocationTabsSystem>("Tabs");
  // The switcher is fetched before the tabs are made, because the improvements tab takes its badge
  // in the constructor.
  LocationTabsSystem& tabs = root.Get<LocationTabsSystem>();
  const Node improvements = Make<ImprovementsTab>("Improvements", tabs.UpgradesCountPanel);
  // The switcher gets the inner panel, not the tab's own object. Hiding the whole object would
  // stop its listeners, and the badge on the closed tab would no longer follow the crowns.
  tabs.UpgradesTab = improvements.Get<ImprovementsTab>().Panel;
  Node(*tabs.Panels)
      .Add({Make<BuildingsTab>("BuildTab").Bind(tabs.BuildTab), Make<WondersTab>("WondersTab").Bind(tabs.MiraclesTab),
            improvements});
  return root;
}

Node DeveloperTools() {
  return Node("DeveloperTools")
      .Stretch()
      .Add({
          Make<LocationDebugInfo>("LocationDebugInfo"),
          Make<LocationDebug>("LocationDebug"),
          Buttons::CheatMoneyButton::On(IconButton("CheatMoney", "icons/coins", Colors::Red).Anchor(At::Right)),
      });
}

}  // namespace

Node LocationUiSystem::HeaderLayout() {
  constexpr Insets ButtonsPlace{.Left = Sizes::Margin, .Right = Sizes::Margin, .Top = 148};
  const Node chooser = Buttons::ScreenChangeButton::On(HeaderButton("ChooserButton", "icons/map"),
                                                       Enums::MenuScreens::Locations, Enums::Direction::Left);
  const Node share = ShareButton::ForCity(HeaderButton("ShareButton", "icons/camera"), Object());
  const Node achievements = HeaderButton("AchievementsButton", "icons/trophy")
                                .Add({Make<AchivementsCountPanel>("AchievementsCount")})
                                .OnClick([this] { ShowAchivementsPanel(); });
  const Node leaderboard =
      HeaderButton("LeaderboardButton", "icons/leaderboard").OnClick([this] { ShowLeaderboardsPanel(); });
  const Node title = Make<LocationNameText>("CityName");
  title.Get<LocationNameText>().MaxWidthNormal = 520;

  // The whole header is one group, so a full-height window can fade it in a single step. The
  // balances stay out of it because they remain visible above such windows.
  return Node("Header").Stretch().Bind(header_).Add({
      Row({chooser, share}, 16).Anchor(At::TopLeft).Margin(ButtonsPlace).Bind(leaveButtons_),
      Row({achievements.Bind(AchievementsButton), leaderboard.Bind(LeaderboardButton)}, 16)
          .Anchor(At::TopRight)
          .Margin(ButtonsPlace),
      Make<UI::PrestigePanel>("Prestige").Anchor(At::Top).Pivot(At::Center).Offset(0, -124).Bind(PrestigePanel),
      title.Anchor(At::Top).Pivot(At::Center).Offset(0, -282),
      Make<UI::X2BoosterIcon>("X2Booster").Anchor(At::Top).Margin({.Top = 336}).Bind(X2BoosterIcon),
  });
}

// The two buttons end a move by different routes. Confirm calls the editor directly, and the mode
// changes when BuildingMoveEndEvent arrives. Cancel only returns to Playing, and leaving Moving
// makes SetMoving call CompleteMove(true).
Node LocationUiSystem::MoveControlsLayout() {
  constexpr Insets Place{.Left = 96, .Bottom = 40, .Right = 96};
  const Node cancel =
      PushButton("CancelMove", Colors::Red, {Icon("icons/close", 52), Label("common.cancel", Styles::Button)});
  const Node confirm =
      PushButton("ConfirmMove", Colors::Green, {Icon("icons/check", 56), Label("move.place", Styles::Button)})
          .OnClick([] { Locations::FieldEditor::Instance()->CompleteMove(false); });
  // The hint passes input through, so it doesn't block touches on the field beneath it. SetMoving
  // fades the hint and both buttons together, which is why each is bound on its own.
  return Node("MoveControls")
      .Stretch()
      .Add({
          Pill({Label("move.hint", {36, Colors::White})})
              .PassInput()
              .Anchor(At::Bottom)
              .Margin({Sizes::Margin, 196, Sizes::Margin, 0})
              .Bind(moveHint_),
          cancel.Width(424).Anchor(At::BottomLeft).Margin(Place).Bind(CancelMoveButton).OnClick([this] {
            ClosePopup();
          }),
          confirm.Width(424).Anchor(At::BottomRight).Margin(Place).Bind(ConfirmMoveButton),
      });
}

void LocationUiSystem::Layout(Node root) {
  const Node coins = Make<CurrentBalancePanel>("CoinsBalance", Currency::Coins);
  const Node gems = Make<CurrentBalancePanel>("GemsBalance", Currency::Gems).Bind(GemsPanel);
  const Node balances = Row({coins, Spacer(), gems}).Name("Balances").Padding({52, 0, Sizes::Margin, 44}).Dock(At::Top);
  const Node header = HeaderLayout();
  // The screenshot and the welcome tutorial hide both of these, while a window's mode covers the
  // header and at most the gems.
  HeaderTransforms = {&header.Object(), &balances.Object()};

  const Node sideButtons = Make<LocationSideButtons>("SideButtons");
  // The columns are read straight after Make, so LocationSideButtons must have built them by then.
  // ShowSideButtons switches the columns and leaves their component active.
  SideButtons = {sideButtons.Get<LocationSideButtons>().LeftColumn, sideButtons.Get<LocationSideButtons>().RightColumn};
  const Node offlineIncome = Make<UI::PassiveSidePanel>("PassiveSidePanel");
  PassiveSidePanel = offlineIncome.Get<UI::PassiveSidePanel>().Panel;

  // Later children are drawn over earlier ones, so this order matters. The windows cover the
  // header and the tabs, the balances stay above the windows, and the flying coins and gems pass
  // over the balances. A new part has to be placed with that in mind.
  root.Add({
      Make<BuildingsOverlaySystem>("Overlays").Bind(BuildingOverlays),
      sideButtons,
      offlineIncome,
      Make<PopupBuildingPanel>("BuildingPopup").Bind(BuildingPopup).Bind(popupGroup_),
      Tabs().Bind(TabsSystem),
      Make<Buttons::PlayTowerButton>("TowerButton").Anchor(At::Bottom).Margin(22).Bind(TowerButton),
      MoveControlsLayout(),
      header,
      Node("Windows").Stretch().Bind(Windows).Add(
          {X2OfferPopup().Bind(X2PopupPanel), X2SuccessPopup().Bind(X2SuccessPanel)}),
      balances.PassInput(),
      Node("FlyingCoins").With<CoinsPickAnimation>(coins.Get<CurrentBalancePanel>().Icon()),
      Node("FlyingGems").With<GemsPickAnimation>(gems.Get<CurrentBalancePanel>()),
      DeveloperTools(),
  });
  // This has to follow the Add call, since both Refs are bound while its arguments are built and
  // would be empty before.
  TabsSystem->TowerButton = TowerButton;
}

}  // namespace Crownspire::UI
