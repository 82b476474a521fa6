/*
 * Builds the popup and binds the icon and name that `SetLocation` fills, so it has to run before
 * that call. The visit button leads to `BackToLocations`.
 */
#include "engine/kit/kit.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/main_menu/city_unlock_popup.h"

namespace Crownspire::UI {

using namespace Kit;

void CityUnlockPopup::Layout(Node root) {
  PopupFrame(root, "menu.city_unlocked", Buttons::PopupButton::HidePopup,
             {
                 Showcase(Icon("", 600).Bind(locationIcon_), 620),
                 Value(Styles::Title).Name("CityName").Bind(locationName_),
                 TextButton("Visit", "menu.visit_city", Colors::Green).OnClick([this] { BackToLocations(); }),
             });
}

}  // namespace Crownspire::UI
