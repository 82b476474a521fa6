#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/ui/image.h"
#include "game/ui/main_menu/main_menu_system.h"

namespace Crownspire::UI {

/// Shows a city that has just been unlocked, and offers the way there.
class CityUnlockPopup : public SceneSingleton<CityUnlockPopup> {
 public:
  explicit CityUnlockPopup(Ref<MainMenuSystem> mainMenu) : mainMenu_(std::move(mainMenu)) {}
  void Layout(Node root);

  void SetLocation(const Locations::LocationInfo& location);
  void BackToLocations();

 private:
  Ref<MainMenuSystem> mainMenu_;
  Ref<Image> locationIcon_;
  Ref<Text> locationName_;
  const Locations::LocationInfo* location_ = nullptr;
};

}  // namespace Crownspire::UI
