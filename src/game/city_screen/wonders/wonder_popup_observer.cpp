/*
 * Turns each NewWonderEvent that asks to be shown into a queued popup. The popup is built without
 * a particular wonder, and a callback handed to the queue fills it in.
 */
#include "game/city_screen/wonders/wonder_popup_observer.h"

#include "engine/kit/kit.h"
#include "game/city_screen/wonders/miracle_simple_panel.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

Node WonderReceivedPopup() {
  const Node root("GetWonder_Popup");
  Kit::PopupFrame(root, "wonders.received", nullptr,
                  {
                      Make<MiracleSimplePanel>("Wonder"),
                      Kit::TextButton("Ok", "common.great", Colors::Green).OnClick(Buttons::PopupButton::HidePopup),
                  });
  return root;
}

void WonderPopupObserver::OnEnable() {
  Utils::ListenWhileActive(this, &WonderPopupObserver::OnNewWonder);
}

void WonderPopupObserver::OnNewWonder(const Events::NewWonderEvent& event) {
  if (!event.NeedToShow) return;
  // Holds the wonder and not the event, which is only a reference for the length of this call. The
  // screen must contain the MiracleSimplePanel that WonderReceivedPopup makes.
  const auto fill = [wonder = Ref<Locations::WonderBuilding>(event.WonderBuilding)] {
    Node(*MainUiSystem::Instance()->WonderScreen).Get<MiracleSimplePanel>().SetBuilding(*wonder);
  };
  MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::WonderReceived, !event.ShowNow, nullptr, fill);
}

}  // namespace Crownspire::UI
