#pragma once

#include <functional>
#include <optional>
#include <string>

struct SDL_Window;

/// What the game does when the desktop's display goes away under it, as when the X server ends.
namespace Crownspire::DisplayLoss {

/// The display's library ends the process once the connection is lost. Before it does, this runs the action, which
/// must not touch the window: it is what is left of the game's closing, such as its last save. Empty clears it.
void OnLoss(std::function<void()> action);

/// Runs the work, which makes the window or its drawing context, and returns the display's first refusal of it, if any.
/// The display's library would end the process on a refusal, as when the system has no working OpenGL driver; here
/// the game can say so instead. `window` is read once the work is done, to wait for the display's last answers.
std::optional<std::string> RefusalDuring(SDL_Window* const& window, const std::function<void()>& work);

}  // namespace Crownspire::DisplayLoss
