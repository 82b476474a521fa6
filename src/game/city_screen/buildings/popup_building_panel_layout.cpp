/*
 * Builds the card from the parts that the base panel makes, with the picture and texts above and a
 * row of buttons below. The `Bind` calls fill the members that Show later switches and writes to,
 * so the layout has to come before the first Show. Taps go to LocationUiSystem, or to
 * VideoAdForceComplete for the video.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/buildings/popup_building_panel.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/overlays/progress_bar.h"
#include "game/city_screen/tabs/tab_frame.h"

namespace Crownspire::UI::LocationTabs {

using namespace Kit;

void PopupBuildingPanel::Layout(Node root) {
  constexpr float ButtonHeight = 136;
  const Parts parts = MakeParts(38);
  UpgradeProgressBar->ShowLabel(true);

  const Node card = Card({
      parts.Picture.Size(290).Add({
          parts.Level.Anchor(At::Bottom).Offset(0, -8),
          Icon("icons/star", 72).Name("WonderMark").Anchor(At::TopLeft).Offset(-8, 8).Bind(miracleIcon_),
      }),
      Column({parts.Title, parts.Status, parts.Figures}, 8).Grow(),
  });
  const Node move =
      PushButton("Move", Colors::Blue, {Icon("icons/move", 60), Label("building_popup.move", Styles::Button)})
          .OnClick([] { LocationUiSystem::Instance()->MoveBuilding(); });
  const Node video =
      PushButton("Video", Colors::Violet, {Icon("icons/video", 64), Value(Styles::Button).Bind(videoAdText_)})
          .OnClick([this] { VideoAdForceComplete(); });
  // All three buttons may grow, and Show never has the move and video buttons active at once, so
  // at most two of them divide the row.
  const Node buttons = Row({
      move.Size(430, ButtonHeight).Grow().Bind(moveButton_),
      video.Size(430, ButtonHeight).Grow().Bind(videoAdButton_),
      Make<BuildingPanelButton>("Action").Width(430).Grow().Bind(UpgradeButton),
  });

  // The margin adds 44 to the height of the bottom bar, so the docked card stays clear of it.
  root.Column({card.Gap(Sizes::Margin), buttons,
               CloseButton([] { LocationUiSystem::Instance()->ClosePopup(); }).Anchor(At::TopRight).Offset(12, 36)})
      .Gap(Sizes::Margin)
      .Padding(Sizes::Margin)
      .Fill(Colors::Panel, Sizes::PanelRadius)
      .Lip(Colors::Grey, 14)
      .Dock(At::Bottom)
      .Margin({Sizes::Margin, BottomBarHeight + 44, Sizes::Margin, 0});
}

}  // namespace Crownspire::UI::LocationTabs
