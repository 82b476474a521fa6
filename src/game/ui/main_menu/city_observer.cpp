/*
 * On each change of prestige, queues a popup for the first unlocked, priced city whose popup has
 * not been seen.
 */
#include "game/ui/main_menu/city_observer.h"

#include "game/economy/cities/locations_list.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/ui/main_menu/city_unlock_popup.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

void CityObserver::OnEnable() {
  Utils::ListenWhileActive<Events::AllPrestigeChanged>(this, &CityObserver::OnAllPrestigeChanged);
}

void CityObserver::OnAllPrestigeChanged() {
  auto* save = Saves::SaveSystem::Instance()->GetLastSave();
  for (const Locations::LocationInfo& city : Locations::LocationsList::Shipped().Locations) {
    if (city.Hidden || city.UnlockPrice == 0 || !city.Unlocked()) continue;
    Saves::LocationSaveData* record = save->FindLocation(city.Name);
    // Marks the city when its popup is queued, not when it is shown. A city without a save record
    // stays unmarked and is looked at again on the next event.
    if (record == nullptr || std::exchange(record->PopupSeen, true)) continue;
    MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::CityUnlocked, true, nullptr,
                                             [&city] { CityUnlockPopup::Instance()->SetLocation(city); });
    // One event announces one city at most; others wait for the next event.
    return;
  }
}

}  // namespace Crownspire::UI
