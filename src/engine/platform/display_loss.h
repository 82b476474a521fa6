#pragma once

#include <functional>

/// What the game does when the desktop's display goes away under it, as when the X server ends.
namespace Crownspire::DisplayLoss {

/// The display's library ends the process once the connection is lost. Before it does, this runs the action, which
/// must not touch the window: it is what is left of the game's closing, such as its last save. Empty clears it.
void OnLoss(std::function<void()> action);

}  // namespace Crownspire::DisplayLoss
