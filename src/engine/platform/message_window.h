#pragma once

#include <string>

namespace Crownspire::MessageWindow {

/// Shows the text with an OK button, with or without the game's window, and returns once the player has closed it.
/// False when there is no display to show it on.
bool ShowError(const std::string& title, const std::string& text);

}  // namespace Crownspire::MessageWindow
