#pragma once

#include "engine/ui/node.h"
#include "game/foundation/enums.h"

/// Components that give a button its action. Their `On` functions put one on a node and bind the press.
namespace Crownspire::UI::Buttons {

/// Slides another menu screen in. The back key presses the first one on the current screen.
class ScreenChangeButton : public Component {
 public:
  ScreenChangeButton(Enums::MenuScreens nextScreen, Enums::Direction direction) : usual_{nextScreen, direction} {}
  static Node On(Node button, Enums::MenuScreens nextScreen, Enums::Direction direction = Enums::Direction::Right);

  /// Sends only the next press elsewhere; `Empty` leaves the menus.
  void SetOneUse(Enums::MenuScreens nextScreen, Enums::Direction direction) { oneUse_ = {nextScreen, direction}; }
  void GoToNextScreen();

 private:
  struct Target {
    Enums::MenuScreens Screen;
    Enums::Direction Side;
  };

  Target usual_;
  std::optional<Target> oneUse_;
};

/// Queues a popup, or hides the one that is shown.
class PopupButton : public Component {
 public:
  explicit PopupButton(Enums::Popups popup) : popup_(popup) {}
  static Node On(Node button, Enums::Popups popup);

  void ShowPopup() const;
  static void HidePopup();

 private:
  Enums::Popups popup_;
};

/// Opens and closes one of the city screen's tabs.
class TabButton : public Component {
 public:
  explicit TabButton(Enums::MenuTabs targetTab) : TargetTab(targetTab) {}
  static Node On(Node button, Enums::MenuTabs targetTab);

  const Enums::MenuTabs TargetTab;

  /// Closes the tab when it is open already.
  void ShowTab() const;
  static void HideTab();
};

}  // namespace Crownspire::UI::Buttons
