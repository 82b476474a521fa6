/*
 * Builds the chooser's whole tree in one pass and binds the class's fields to its parts: the
 * scroller, the texts, the three caption groups, the crown pill and the gift button. The scroller
 * and the bound texts start without content, so Layout has to run before code that uses those
 * fields. LocationButton makes the entry for a single city, as tall as a scroller cell needs to be
 * for its picture with the captions lying over the lower part.
 */
#include "engine/kit/kit.h"
#include "game/economy/cities/locations_list.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/main_menu/main_menu_system.h"
#include "game/ui/widgets/clouds.h"
#include "game/ui/widgets/fitters.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Buttons::ScreenChangeButton;
using Enums::MenuScreens;

/// A city's button reaches down behind the caption, so that a tap on the caption counts too.
constexpr Vec2 CellSize{MainMenuSystem::PictureSize, 1130};
// Shared by each caption and by the node that holds them, so that they fill it exactly.
constexpr float CaptionHeight = 140;

// Starts transparent, so a caption stays unseen until the alpha of its bound group is raised.
Node Caption(std::string name, Nodes content) {
  return Row(content, Sizes::SmallGap)
      .Name(std::move(name))
      .Justify(Align::Center)
      .Padding(56, 0)
      .Height(CaptionHeight)
      .Anchor(At::Center)
      .Alpha(0);
}

}  // namespace

// The lock comes after the picture and so lies over it, in a square of the same size at the same
// anchor.
Node MainMenuSystem::LocationButton(const Locations::LocationInfo& location) {
  return Node().With<Button>().Add({
      Icon(location.Icon, PictureSize).Anchor(At::Top),
      Node("Lock").Size(PictureSize).Anchor(At::Top).Add({Icon("icons/lock", 220)}),
  });
}

void MainMenuSystem::Layout(Node root) {
  // The gift button sits in a box of fixed size, and giftButton_ is bound to the button, not to
  // the box. Hiding or scaling the button therefore leaves the other parts of the row where they
  // are.
  const Node topBar = Row({
      ScreenChangeButton::On(IconButton("Settings", "icons/settings", Colors::Violet), MenuScreens::Settings),
      Pill({Icon("icons/crown", 84), Value(Styles::Light).Bind(crownsText_)})
          .Name("Crowns")
          .Height(96)
          .Bind(crownsCount_),
      Node()
          .Size(Sizes::ButtonHeight)
          .Add({
              ScreenChangeButton::On(IconButton("Gifts", "icons/gift", Colors::Orange), MenuScreens::Gifts)
                  .Bind(giftButton_),
          }),
  });
  // The three captions share one centre and lie on top of each other, so no more than one should
  // be visible at a time.
  const Node captions =
      Node()
          .Height(CaptionHeight)
          .Add({
              Caption("PressToPlay", {Icon("icons/play", 64), Label("menu.play", {56, Colors::White})})
                  .Fill(Colors::Orange, Sizes::PanelRadius)
                  .Lip(Lerp(Colors::Orange, Colors::Ink, 0.32f), 12)
                  .Bind(pressToPlayGroup_),
              Caption("NeedUnlock", {Label("menu.unlock_at", Styles::Light), Icon("icons/crown", 84),
                                     Value({56, Colors::Gold}).Bind(unlockCountText_)})
                  .Fill(Colors::Glass)
                  .With<RoundFitToHeight>()
                  .Bind(needUnlockGroup_),
              Caption("ComingSoon", {Label("menu.coming_soon", Styles::Light)})
                  .Fill(Colors::Glass)
                  .With<RoundFitToHeight>()
                  .Bind(coomingSoonGroup_),
          });
  // A cell is 1130 high and its picture takes the top 760, which leaves 370 below for the name and
  // the captions. Their column lies over the scroller and passes input through, or it would
  // swallow the taps and drags meant for the city under it.
  const Node cities =
      Node()
          .Size(CanvasSize.X, CellSize.Y)
          .Anchor(At::Bottom)
          .Margin({.Bottom = 210})
          .Add({
              Make<SnapScroller>("Cities", CellSize, 20.0f).Stretch().Bind(locationScroller_),
              Column({Value({88, Colors::White, Colors::Ink, 10}).Name("CityName").Bind(locationNameText_), captions},
                     Sizes::Margin)
                  .Padding(Sizes::Margin)
                  .Dock(At::Bottom)
                  .PassInput(),
          });

  // Later children lie above earlier ones: the clouds drift over the backdrop but behind the logo
  // and the cities.
  root.Stretch().BlockInput().Clip().Add({
      Backdrop("ui/menu_background"),
      Node().With<Clouds>().Height(380).Dock(At::Top).Margin({.Top = 260}).Alpha(0.85f),
      Column({Icon("ui/logo", 230), Value({104, Colors::Gold, Colors::Ink, 12}, "Crownspire")}, -16)
          .Dock(At::Top)
          .Margin({.Top = 190}),
      cities,
      topBar.Justify(Align::Stretch).Padding(Sizes::Margin).Dock(At::Top),
  });
  // The component is created in the tree added above, so this lookup has to come after it.
  Clouds& clouds = root.Get<Clouds>();
  clouds.TimeBetweenClouds = {7, 12};
  clouds.CloudSpeed = {30, 55};
}

}  // namespace Crownspire::UI
