/*
 * Builds the two popups of the x2 booster from the same picture and a text with the booster's
 * hours. The offer leads to the video or to the cancel handler, while the success popup has only
 * its button to confirm.
 */
#include "game/city_screen/side_buttons/x2_popups.h"

#include "engine/kit/kit.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/side_buttons/location_side_buttons.h"
#include "game/foundation/resources/other_settings.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;

Node BoosterPicture() {
  return Showcase(Icon("icons/x2", 260), 360);
}

// The hours are read from the settings when the popup is built and put into the translated term as
// its argument.
Node HoursText(std::string_view term) {
  return Label(term, Styles::Body, {std::to_string(Utils::OtherSettings::Get().X2VideoBoosterHours)}).Wrap();
}

}  // namespace

Node X2OfferPopup() {
  const Node root("X2OfferPopup");
  PopupFrame(root, "x2.offer_title", LocationSideButtons::VideoAdCancelClick,
             {
                 BoosterPicture(),
                 HoursText("x2.offer"),
                 PushButton("Watch", Colors::Green, {Icon("icons/video", 64), Label("x2.watch", Styles::Button)})
                     .OnClick(LocationUiSystem::ShowX2BoosterAd),
             });
  return root;
}

Node X2SuccessPopup() {
  const Node root("X2SuccessPopup");
  // No close handler is given here, so the button below closes the popup itself.
  PopupFrame(
      root, "x2.success_title", nullptr,
      {
          BoosterPicture(),
          HoursText("x2.success"),
          TextButton("Ok", "common.great", Colors::Green).OnClick([] { LocationUiSystem::Instance()->ClosePopup(); }),
      });
  return root;
}

}  // namespace Crownspire::UI
