/*
 * Carries out the presses that move between screens, popups and tabs. Each On function adds a
 * component that remembers the destination, and binds the press to it; the component then plays
 * the click and asks the system in charge to make the change.
 */
#include "game/ui/buttons/navigation_buttons.h"

#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::Buttons {

using Sound::SoundSystem;

Node ScreenChangeButton::On(Node button, Enums::MenuScreens nextScreen, Enums::Direction direction) {
  // The handler can keep a plain reference, as the component sits on the button's own object.
  auto& self = button.Object().AddComponent<ScreenChangeButton>(nextScreen, direction);
  return button.OnClick([&self] { self.GoToNextScreen(); });
}

void ScreenChangeButton::GoToNextScreen() {
  SoundSystem::Instance()->PlayClickSound();
  // Emptied before navigating, so the redirect serves a single press and the next one goes to
  // usual_ again.
  const std::optional<Target> oneUse = std::exchange(oneUse_, std::nullopt);
  // Leaving always slides to the left; the direction stored with `Empty` is ignored.
  if (oneUse && oneUse->Screen == Enums::MenuScreens::Empty)
    return MainUiSystem::Instance()->HideCurrentScreen(Enums::Direction::Left);
  const Target target = oneUse.value_or(usual_);
  MainUiSystem::Instance()->ShowScreen(target.Screen, target.Side);
}

Node PopupButton::On(Node button, Enums::Popups popup) {
  auto& self = button.Object().AddComponent<PopupButton>(popup);
  return button.OnClick([&self] { self.ShowPopup(); });
}

void PopupButton::ShowPopup() const {
  SoundSystem::Instance()->PlayClickSound();
  MainUiSystem::Instance()->AddPopupAsLast(popup_);
}

void PopupButton::HidePopup() {
  SoundSystem::Instance()->PlayClickSound();
  MainUiSystem::Instance()->HideCurrentPopup();
}

Node TabButton::On(Node button, Enums::MenuTabs targetTab) {
  auto& self = button.Object().AddComponent<TabButton>(targetTab);
  return button.OnClick([&self] { self.ShowTab(); });
}

void TabButton::ShowTab() const {
  SoundSystem::Instance()->PlayClickSound();
  LocationTabsSystem& tabs = *LocationTabsSystem::Instance();
  // Pressing the open tab's button selects None; with another tab open, it switches straight over.
  tabs.SetCurrentTab(tabs.CurrentTab() == TargetTab ? Enums::MenuTabs::None : TargetTab);
}

void TabButton::HideTab() {
  SoundSystem::Instance()->PlayClickSound();
  LocationTabsSystem::Instance()->SetCurrentTab(Enums::MenuTabs::None);
}

}  // namespace Crownspire::UI::Buttons
