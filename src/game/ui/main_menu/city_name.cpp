/*
 * Looks up a city's custom name, first in the running field and then in the last save.
 */
#include "game/ui/main_menu/city_name.h"

#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/saves/save_system.h"

namespace Crownspire::UI {

std::string PlayersNameOf(const Locations::LocationInfo& city) {
  const auto field = Locations::Field::Instance();
  // Compares addresses, so pass the list's own entry, not a copy.
  if (field && field->Location == &city) return field->UserDisplayName;
  const auto* save = Saves::SaveSystem::Instance()->GetLastSave();
  const Saves::LocationSaveData* record = save != nullptr ? save->FindLocation(city.Name) : nullptr;
  return record != nullptr ? record->UserDisplayName : "";
}

}  // namespace Crownspire::UI
