#pragma once

#include <string>

#include "game/foundation/enums.h"

/// What the player is looking at.
namespace Crownspire::Events {

struct PopupShowEvent {
  Enums::Popups Screen{};
};

struct PopupHideEvent {
  Enums::Popups Screen{};
};

struct MenuScreenShowEvent {
  Enums::MenuScreens NextScreen{};
};

struct LocationTabOpenEvent {
  Enums::MenuTabs PrevTab{};
  Enums::MenuTabs NextTab{};
};

struct LocationPopupOpenEvent {
  Enums::LocationUiStates NextState{};
};

struct SceneLoadedEvent {
  std::string LoadedSceneName;
};

/// The game itself is about to hand the screen to another program.
struct FocusLoosedByAppEvent {};

}  // namespace Crownspire::Events
