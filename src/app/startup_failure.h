#pragma once

#include <string>

namespace Crownspire {

/// Tells the player why the game can't start, where they will see it: the standard error for a terminal, and a message
/// window for a game started from the desktop, or a desktop notification when there is no display to show one on.
/// Returns once the player has closed the window.
void ReportStartupFailure(const std::string& text);

}  // namespace Crownspire
