#pragma once

#include "engine/ui/node.h"
#include "game/foundation/enums.h"

/// The screens that have no behaviour of their own.
namespace Crownspire::UI {

/// The game's emblem and name on its own canvas: the first scene, and the cover of a restart.
Node LoadingScreen();
Node SpinnerScreen();
/// Stands for no menu screen. On the way to the tower its `Image` holds the last picture of the city.
Node EmptyScreen();
/// Makes `root` a menu page, whose back button and the back key lead to `previous`.
void MenuPage(Node root, std::string_view titleTerm, Enums::MenuScreens previous, Nodes content);
/// A popup of the queue that shows a picture and a few words, with a button named "Ok".
Node MessagePopup(std::string name, Node picture, std::string_view titleTerm, std::string_view textTerm);

}  // namespace Crownspire::UI
