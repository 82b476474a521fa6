/*
 * Lays out the city screen's bottom bar, the shade and the parent of the tab panels, and binds the
 * references that the tab system animates. It doesn't bind the panels themselves: BuildTab and its
 * siblings must be set before Awake uses them. Each bar button gets a component that colours it by
 * the current tab.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/hud/count_panels.h"
#include "game/city_screen/profile/avatar_panel.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/ui/buttons/navigation_buttons.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Enums::MenuTabs;

constexpr float ButtonWidth = 200;
constexpr float IconSize = 92;
constexpr Color ShadeColor = Color::Hex(0x1c3a96, 0.28f);

/// Lights a tab's button up while the tab is open.
class TabHighlight : public Component {
 public:
  explicit TabHighlight(MenuTabs tab) : tab_(tab) {}

 private:
  // Polls the current tab instead of listening for a change. It sets the colour of the Box every
  // frame, so the Ink that BarButton fills it with gives way to blue, opaque while open and fully
  // transparent otherwise.
  void LateUpdate() override {
    const bool isOpen = LocationTabsSystem::Instance()->CurrentTab() == tab_;
    GetComponent<Box>()->SetColor(Colors::Blue.WithAlpha(isOpen ? 1 : 0));
  }

  MenuTabs tab_;
};

// Puts the icon and its badge in a square above the label. The caller binds the icon before
// passing it in, so only the icon grows with an open tab, not the label or the badge.
Node BarButton(std::string name, MenuTabs tab, Node icon, std::string_view term, Node badge) {
  const Node button =
      Column({Node().Size(IconSize).Add({icon, badge.Offset(26, -4)}), Label(term, Styles::LightSmall)}, 8)
          .Name(std::move(name))
          .Justify(Align::Center)
          .Padding(6, 0)
          .Size(ButtonWidth, BottomBarHeight - 24)
          .Fill(Colors::Ink, Sizes::ButtonRadius)
          .With<TabHighlight>(tab);
  return Buttons::TabButton::On(Pressable(button), tab);
}

}  // namespace

void LocationTabsSystem::Layout(Node root) {
  // Four buttons of 200, the socket's 240, four gaps of 4 and a padding of 12 on both sides add up
  // to 1080. Changing one of these widths means making room elsewhere.
  const Node bar = Row(
      {
          BarButton("Building_Button", MenuTabs::Build, Icon("icons/build", IconSize).Bind(BuildButton), "tabs.build",
                    Make<BuildingsCountPanel>("BuildingsCount")),
          BarButton("Wonders_Button", MenuTabs::Miracles, Icon("icons/wonder", IconSize).Bind(MiraclesButton),
                    "tabs.wonders", Make<WondersCountPanel>("WondersCount")),
          // The hollow that the tower button stands in.
          Node("Socket")
              .Width(SocketWidth)
              .Add({
                  Node().Size(HollowSize).Fill(Colors::Dim.WithAlpha(0.5f), 44).Bind(hollow_),
                  IconButton("CloseTab", "icons/arrow_down", Colors::Blue, 144)
                      .OnClick(Buttons::TabButton::HideTab)
                      .Bind(closeButton_)
                      .Hidden(),
              })
              .Bind(socket_),
          BarButton("Upgrades_Button", MenuTabs::Upgrades, Icon("icons/upgrade", IconSize).Bind(UpgradesTabButton),
                    "tabs.upgrades", Make<ImprovementsCountPanel>("ImprovementsCount").Bind(UpgradesCountPanel)),
          BarButton("Profile_Button", MenuTabs::Profile,
                    Icon("", IconSize).With<CurrentAvatarPanel>().Bind(ProfileButton), "tabs.profile",
                    Make<AvatarsCountPanel>("AvatarsCount")),
      },
      4);
  // Without the hollow, the buttons spread over the whole bar.
  bar.Justify(Align::Stretch);

  // The order matters: the panels come after the shade and the bar after both, so the bar stays in
  // front of an open tab. The bar is made taller by PanelRadius and lowered by as much, with the
  // same padding at its bottom, which leaves BottomBarHeight in view.
  root.Stretch().Add({
      Node("TabShade").Stretch().Fill(ShadeColor).Alpha(0).Bind(shade_).OnClick(Buttons::TabButton::HideTab),
      Node("TabPanels").Stretch().Bind(Panels),
      // Its lower corners lie below the screen.
      bar.Name("BottomMenu")
          .Padding({12, Sizes::PanelRadius, 12, 0})
          .Fill(Colors::Ink, Sizes::PanelRadius)
          .Dock(At::Bottom)
          .Height(BottomBarHeight + Sizes::PanelRadius)
          .Offset(0, -Sizes::PanelRadius)
          .Bind(BottomMenu),
  });
}

}  // namespace Crownspire::UI
