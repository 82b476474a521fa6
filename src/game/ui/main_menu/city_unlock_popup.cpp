/*
 * Fills the popup with a city and leads from it to that city in the menu. It keeps a pointer to
 * the city, which must therefore outlive its use here.
 */
#include "game/ui/main_menu/city_unlock_popup.h"

#include "game/economy/cities/locations_list.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

void CityUnlockPopup::SetLocation(const Locations::LocationInfo& location) {
  location_ = &location;
  locationIcon_->SetSprite(Sprite::Named(location.Icon));
  locationName_->SetTerm(location.NameTerm);
}

void CityUnlockPopup::BackToLocations() {
  MainUiSystem::Instance()->HideCurrentPopup();
  MainUiSystem::Instance()->ShowScreen(Enums::MenuScreens::Locations, Enums::Direction::Left);
  if (location_ != nullptr) mainMenu_->ScrollToLocation(*location_);
}

}  // namespace Crownspire::UI
