/*
 * Builds the avatar popup's nodes and binds the parts that its other methods switch and fill. The
 * carousel lies in a clipped white strip on top, with a hint and a fixed area for the button and
 * the notices below it. Layout only wires the controls: closing goes to LocationUiSystem, and a
 * press on the button goes to OnSelectClick.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/profile/avatars_popup.h"
#include "game/ui/lists/infinity_scroller.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using namespace Kit;
using Enums::Currency;

void AvatarsPopup::Layout(Node root) {
  // Five cells of 192 with four gaps of 40 come to 1120, more than the popup's width of 960, so
  // the strip has to clip what sticks out.
  const InfinityScroller::Settings carousel{.ElementsOnScreenCount = 5, .ElementWidth = 192, .Spacing = 40};
  const Node buy = PushButton("SelectAvatar", Colors::Green,
                              {
                                  Label("avatars.select", Styles::Button).Bind(selectLabel_),
                                  Make<CurrencyGroup>("Price", Currency::Gems, Styles::Button).Bind(gemsCostPanel_),
                              });
  const Node requirement = Column(
      {
          Make<CurrencyGroup>("Crowns", Currency::Crowns, Styles::Title).Bind(needPrestigeValue_),
          Label("avatars.crowns_in_all", Styles::Quiet).Bind(prestigeAllText_),
          Value(Styles::Quiet).Bind(prestigeCityText_),
      },
      4);

  // The strip's height is CellSize plus two margins, and the scroller takes the same two off
  // again, which leaves it 260. The lowest column stays 150 high whichever of its three parts is
  // shown, so the popup keeps its size.
  PopupFrame(root, "avatars.title", [] { LocationUiSystem::Instance()->ClosePopup(); },
             {
                 Node()
                     .Height(CellSize + 2 * Sizes::Margin)
                     .Fill(Colors::White, Sizes::CardRadius)
                     .Clip()
                     .Add({
                         Make<AvatarScroller>("AvatarCarousel", carousel)
                             .Stretch()
                             .Margin({.Bottom = Sizes::Margin, .Top = Sizes::Margin})
                             .Bind(scroller_),
                     }),
                 Label("avatars.hint", Styles::Quiet),
                 Column({
                            buy.Width(520).OnClick([this] { OnSelectClick(); }).Bind(buyButton_),
                            requirement.Name("NeedPrestige").AlignItems(Align::Center).Bind(needPrestigePanel_),
                            Paragraph("avatars.secret").Name("Secret").Bind(secretAvatarText_),
                        })
                     .Height(150)
                     .Justify(Align::Center)
                     .AlignItems(Align::Center),
             })
      .Width(960)
      .Padding(Sizes::Margin, 48);
}

}  // namespace Crownspire::UI
